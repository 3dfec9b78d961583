#pragma once
// Settings of the shell that used to be fixed in code. Each has its default here; the program's
// command line or configuration may set it before the first scene starts.

#include <cstdint>
#include <string>

class ShellSettings {
public:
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

private:
    static int& MutableLocalAccountNumber();
    static Server& MutableServer();
};
