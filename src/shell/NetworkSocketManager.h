#pragma once
// The client of the game server: connects, sends signed requests and hands the replies it reads on
// its own thread to the main thread, one per fixed step. Nothing in the game starts it; it is
// complete so that a server can be added without touching the rest.

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/scene/Script.h"
#include "platform/services/TcpClient.h"
#include "shell/net/NetModle.h"
#include "shell/net/ReNetModel.h"

class NetworkSocketManager : public eng::Script {
    ENG_SCRIPT(NetworkSocketManager, eng::Script)
public:
    // Bytes one receive asks for.
    static constexpr size_t kReceiveChunk = 100;

    // Shared by every instance of the script.
    static eng::TcpClient clientsocket;
    std::thread Clientthread;
    // Bytes received and not yet taken as a frame; the receive thread's alone. At most one
    // frame's worth: a length over the limit ends the link, and bytes before a marker go.
    std::vector<uint8_t> Cache;

    ~NetworkSocketManager() override;

    // Connects to the configured endpoint and starts the receive thread. Throws
    // std::system_error when the connection fails (no thread is started then).
    void Init();
    void Send(int OpCpde, const std::string& Message);
    void Send(const NetModle& body);
    void Send(const std::string& bodyJson);
    // The receive thread's loop.
    void ClientServer();
    // Takes one frame out of Cache and queues its reply; false when no complete frame is there.
    bool StartReceive();
    void GetMessage(const ReNetModel& reply);
    // Stops the receive thread and closes the socket: shut down, join, close.
    void SocketQuit();
    bool IsSocketConnected();
    // Reconnects once: closes, runs Init again, then waits 5 s.
    eng::Routine Anew();

    void FixedUpdate() override;
    void OnDestroy() override;

    // Replies decoded and not yet handled.
    size_t PendingReplies();

private:
    void Connect();
    void Queue(ReNetModel reply);
    bool TakeReply(ReNetModel& reply);

    std::mutex reNetlistLock_;
    std::deque<ReNetModel> reNetlist;
};
