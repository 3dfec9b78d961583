#pragma once
// A TCP client socket over IPv4: connect, send whole buffers, receive with a blocking call that
// another thread may run at the same time as a send. To stop a thread blocked in Receive, call
// Shutdown (the receive then returns 0), join that thread, and only then Close: closing a socket
// under a blocked read is a race.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace eng {

class TcpClient {
public:
    TcpClient();
    ~TcpClient();  // closes; the owner has joined any thread blocked in Receive
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    // Connects to `host` (an IPv4 address in dotted form) and `port`, replacing any earlier
    // socket (whose readers the caller has stopped). Throws std::system_error on failure.
    void Connect(const std::string& host, uint16_t port);
    // Blocks for at least one byte; 0 when the peer closed, the link broke or it was shut down.
    size_t Receive(std::span<uint8_t> buffer);
    // Sends every byte, blocking; false when not connected or the link failed.
    bool Send(std::span<const uint8_t> bytes);
    // A zero-byte send without blocking: true when the link takes it or would block.
    bool Probe();
    // Ends both directions; a blocked Receive returns 0. The socket stays open until Close.
    void Shutdown();
    void Close();
    bool IsOpen() const;

private:
    struct Socket;
    std::unique_ptr<Socket> socket_;
};

}  // namespace eng
