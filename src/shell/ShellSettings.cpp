#include "shell/ShellSettings.h"

#include <utility>

int& ShellSettings::MutableLocalAccountNumber() {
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
