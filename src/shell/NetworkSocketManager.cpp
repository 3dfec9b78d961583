/*
 * Exchanges signed, framed JSON messages with a server over one socket. Outgoing, the Send
 * overloads form a chain: code and text become a body, the body becomes JSON, and that is signed,
 * wrapped in an envelope and framed. Incoming, the receive thread gathers bytes in Cache, checks
 * each envelope and queues its reply, and FixedUpdate handles one queued reply per step on the
 * main thread. The queue is shared by both threads and is touched only under its lock.
 */
#include "shell/NetworkSocketManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/json/Json.h"
#include "platform/scene/Registry.h"
#include "platform/services/Md5.h"
#include "shell/ShellSettings.h"
#include "shell/ToolsNet.h"
#include "shell/net/EnNetModel.h"
#include "shell/net/ReEnNetModel.h"

ENG_REGISTER(NetworkSocketManager)

eng::TcpClient NetworkSocketManager::clientsocket;

namespace {

// Message texts reach the log only in the desktop development environment; otherwise their size.
bool LogTexts() {
    eng::Engine* engine = eng::Engine::CurrentOrNull();
    return engine && engine->device().IsDev();
}

// Gives "(42 bytes, code 1001)", with the payload in front when texts may be logged.
std::string Described(const std::string& payload, int code) {
    std::string line =
        "(" + std::to_string(payload.size()) + " bytes, code " + std::to_string(code) + ")";
    return LogTexts() ? payload + " " + line : line;
}

std::string ToJson(const auto& record) {
    std::string out;
    if (!eng::json::Write(record, out)) throw std::runtime_error("message cannot be written");
    return out;
}

}  // namespace

// The thread uses this object's members, and destroying a joinable std::thread ends the program,
// so it is joined here at the latest.
NetworkSocketManager::~NetworkSocketManager() {
    SocketQuit();
}

void NetworkSocketManager::Init() {
    Connect();
    StopAllRoutines();
}

void NetworkSocketManager::Connect() {
    SocketQuit();  // a thread still reading the old socket is stopped before it is replaced
    const ShellSettings::Server& server = ShellSettings::ServerEndpoint();
    clientsocket.Connect(server.host, server.port);
    // Started only after Connect has returned, so the thread begins on a connected socket.
    Clientthread = std::thread([this] { ClientServer(); });
}

void NetworkSocketManager::Send(int OpCpde, const std::string& Message) {
    eng::Log::Debug(LogTexts() ? Message : std::to_string(Message.size()) + " bytes");
    Send(NetModle{.c = OpCpde, .m = Message});
}

void NetworkSocketManager::Send(const NetModle& body) {
    const std::string json = ToJson(body);
    eng::Log::Debug("发送给服务器的消息 " + Described(json, body.c));
    Send(json);
}

void NetworkSocketManager::Send(const std::string& bodyJson) {
    EnNetModel envelope;
    envelope.t = Tools::GetTimestamp();
    envelope.d = bodyJson;
    // The signature covers the body, the timestamp and two more envelope fields, so all must have
    // their final values by now.
    envelope.s = Tools::Encryption(envelope.d, envelope.t, envelope.v, envelope.p,
                                   ShellSettings::ServerEndpoint().signingKey);
    const std::string text = ToJson(envelope);
    const std::vector<uint8_t> frame =
        Tools::EncodePacket(std::vector<uint8_t>(text.begin(), text.end()));
    if (!clientsocket.Send(frame)) throw std::runtime_error("send failed: not connected");
}

void NetworkSocketManager::ClientServer() {
    std::vector<uint8_t> buffer(kReceiveChunk);
    for (;;) {
        // Zero bytes means the link has ended; SocketQuit relies on this to stop the thread.
        const size_t got = clientsocket.Receive(buffer);
        if (got == 0) break;
        Cache.insert(Cache.end(), buffer.begin(), buffer.begin() + long(got));
        try {
            // One receive may complete several frames or none, so frames are taken until no whole
            // one is left; a partial frame waits in Cache for more bytes.
            while (StartReceive()) {
            }
        } catch (const Tools::BadFrameLength& e) {
            eng::Log::Debug(std::string("Server link closed: ") + e.what());
            break;
        } catch (const std::exception& e) {
            eng::Log::Debug(std::string("Server message dropped: ") + e.what());
        }
        Tools::DropBeforeFrame(Cache);
    }
    // Whoever ended the link, the sender learns it at its next send.
    clientsocket.Shutdown();
}

bool NetworkSocketManager::StartReceive() {
    std::optional<std::vector<uint8_t>> payload = Tools::DecodePackets(Cache);
    if (!payload) return false;
    const std::string text(payload->begin(), payload->end());
    ReEnNetModel envelope;
    if (!eng::json::Read(text, envelope)) throw std::runtime_error("reply is not an envelope");
    const std::string expected = Tools::ReEncryption(envelope.d, envelope.t, envelope.v,
                                                     ShellSettings::ServerEndpoint().signingKey);
    // Checked before the body is parsed, so a wrongly signed reply never reaches the queue.
    if (!eng::Md5::SameHex(envelope.s, expected)) {
        eng::Log::Debug("Server reply dropped: wrong signature (" + std::to_string(text.size()) +
                        " bytes)");
        // The frame has been used up, so true lets the caller's loop go on to the next one.
        return true;
    }
    ReNetModel reply;
    if (!eng::json::Read(envelope.d, reply)) throw std::runtime_error("reply body unreadable");
    eng::Log::Debug("接收客户端消息 " + Described(text, reply.c));
    Queue(std::move(reply));
    return true;
}

void NetworkSocketManager::Queue(ReNetModel reply) {
    std::lock_guard lock(reNetlistLock_);
    reNetlist.push_back(std::move(reply));
}

// Replies leave in the order they arrived; when there is none, reply is left untouched.
bool NetworkSocketManager::TakeReply(ReNetModel& reply) {
    std::lock_guard lock(reNetlistLock_);
    if (reNetlist.empty()) return false;
    reply = std::move(reNetlist.front());
    reNetlist.pop_front();
    return true;
}

size_t NetworkSocketManager::PendingReplies() {
    std::lock_guard lock(reNetlistLock_);
    return reNetlist.size();
}

void NetworkSocketManager::FixedUpdate() {
    eng::Log::Debug("NSM1");
    ReNetModel reply;
    if (TakeReply(reply)) GetMessage(reply);
}

// Only code 1001 is handled. Its message is itself JSON of the same shape, read a second time for
// the inner code and text.
void NetworkSocketManager::GetMessage(const ReNetModel& reply) {
    if (reply.c != 1001) return;
    ReNetModel inner;
    if (!eng::json::Read(reply.m, inner)) {
        eng::Log::Debug("Server reply 1001 without a readable message");
        return;
    }
    eng::Log::Debug("Server reply 1001: code " + std::to_string(inner.c) +
                    (LogTexts() ? " " + inner.m : std::string{}));
}

// The order matters: the shutdown ends a waiting receive, the join then returns, and the socket
// closes once the thread no longer uses it. Repeated calls are fine because of the joinable test,
// but the receive thread must not call this, as it cannot join itself.
void NetworkSocketManager::SocketQuit() {
    clientsocket.Shutdown();
    if (Clientthread.joinable()) Clientthread.join();
    clientsocket.Close();
}

void NetworkSocketManager::OnDestroy() {
    SocketQuit();
}

bool NetworkSocketManager::IsSocketConnected() {
    return clientsocket.Probe();
}

eng::Routine NetworkSocketManager::Anew() {
    // Goes through Connect and not Init, so the script's routines are not stopped.
    Connect();
    co_await eng::WaitSeconds(5.0f);
}
