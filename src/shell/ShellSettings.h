#pragma once
// Settings of the shell that used to be fixed in code. Each has its default here; the program may
// set them before the first scene starts. The local account's number may also come from the file
// "shell.json" in the data directory:
//   {"localAccountNumber": 1000}
// A missing file keeps the default; a file that does not read, or a negative number, is logged
// and keeps it too.

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/json/Fields.h"

class ShellSettings {
public:
    static constexpr const char* kFileName = "shell.json";
    static constexpr int kDefaultLocalAccountNumber = 1000;

    // The number whose decimal text names the local account and is its password.
    static int LocalAccountNumber();
    static void SetLocalAccountNumber(int number);

    // Where the server client connects, and the key its signatures share with the server (never
    // written to any log). The defaults name no real server: the loopback address, port 1234
    // and an empty key.
    struct Server {
        std::string host = "127.0.0.1";
        uint16_t port = 1234;
        std::string signingKey;
    };
    static const Server& ServerEndpoint();
    static void SetServerEndpoint(Server server);

    // Reads kFileName in `dataDir`, when there is one.
    static void ReadFrom(const std::filesystem::path& dataDir);

private:
    struct File {
        int localAccountNumber = kDefaultLocalAccountNumber;
        ENG_FIELDS(localAccountNumber)
    };
    static int& MutableLocalAccountNumber();
    static Server& MutableServer();
};
