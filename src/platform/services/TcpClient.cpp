/*
 * Keeps one blocking asio TCP socket behind a private struct, so users of the class need no asio
 * header. Connect builds a fresh socket, and the other calls work on that one or do nothing when
 * there is none. No lock guards the pointer, so Connect and Close must not overlap a call on
 * another thread.
 */
#include "platform/services/TcpClient.h"

#include <sys/socket.h>

#include <asio.hpp>
#include <cerrno>

namespace eng {

struct TcpClient::Socket {
    asio::io_context context;
    // Declared after the context it is built on, so it is destroyed first, as asio requires.
    asio::ip::tcp::socket socket{context};
};

TcpClient::TcpClient() = default;

TcpClient::~TcpClient() {
    Close();
}

void TcpClient::Connect(const std::string& host, uint16_t port) {
    Close();
    // Kept in a local until the connect succeeds: if that throws, socket_ stays null and the
    // client is simply not connected.
    auto made = std::make_unique<Socket>();
    made->socket.connect(asio::ip::tcp::endpoint(asio::ip::make_address_v4(host), port));
    socket_ = std::move(made);
}

size_t TcpClient::Receive(std::span<uint8_t> buffer) {
    if (!socket_ || buffer.empty()) return 0;
    std::error_code error;
    const size_t got = socket_->socket.read_some(asio::buffer(buffer.data(), buffer.size()), error);
    return error ? 0 : got;
}

bool TcpClient::Send(std::span<const uint8_t> bytes) {
    if (!socket_) return false;
    std::error_code error;
    asio::write(socket_->socket, asio::buffer(bytes.data(), bytes.size()), error);
    return !error;
}

bool TcpClient::Probe() {
    if (!socket_) return false;
    // MSG_NOSIGNAL turns a broken link into an error result instead of a SIGPIPE, which by default
    // ends the process.
    const ssize_t sent =
        ::send(socket_->socket.native_handle(), nullptr, 0, MSG_DONTWAIT | MSG_NOSIGNAL);
    return sent >= 0 || errno == EWOULDBLOCK || errno == EAGAIN;
}

void TcpClient::Shutdown() {
    if (!socket_) return;
    std::error_code ignored;
    socket_->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
}

void TcpClient::Close() {
    if (!socket_) return;
    std::error_code ignored;
    socket_->socket.close(ignored);
    socket_.reset();
}

bool TcpClient::IsOpen() const {
    return socket_ && socket_->socket.is_open();
}

}  // namespace eng
