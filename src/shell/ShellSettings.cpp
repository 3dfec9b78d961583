/*
 * Holds the shell's settings in function-local statics that the getters and setters share.
 * ReadFrom changes only the local account's number, and only after the whole file has passed its
 * checks.
 */
#include "shell/ShellSettings.h"

#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"

int& ShellSettings::MutableLocalAccountNumber() {
    // Created on first use, so the default is in place however early a caller asks.
    static int number = kDefaultLocalAccountNumber;
    return number;
}

int ShellSettings::LocalAccountNumber() {
    return MutableLocalAccountNumber();
}

void ShellSettings::SetLocalAccountNumber(int number) {
    MutableLocalAccountNumber() = number;
}

ShellSettings::Server& ShellSettings::MutableServer() {
    static Server server;
    return server;
}

const ShellSettings::Server& ShellSettings::ServerEndpoint() {
    return MutableServer();
}

void ShellSettings::SetServerEndpoint(Server server) {
    MutableServer() = std::move(server);
}

void ShellSettings::ReadFrom(const std::filesystem::path& dataDir) {
    const auto text = eng::ReadWholeFile(dataDir / kFileName);
    if (!text) return;
    File file;
    // Parsing goes into a local File, so a refused file leaves the setting untouched. The number 0
    // is accepted and -1 is refused.
    if (!eng::json::Read(*text, file) || file.localAccountNumber < 0) {
        eng::Log::Debug(std::string("settings: ") + kFileName +
                        " does not read or names no account; the defaults are kept");
        return;
    }
    SetLocalAccountNumber(file.localAccountNumber);
}
