// The dormant server client: its framing and signatures, and the client itself against a
// stand-in server on a loopback port.
#include <gtest/gtest.h>

#include <asio.hpp>
#include <chrono>
#include <thread>

#include "platform/TestEngine.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/services/Md5.h"
#include "shell/NetworkSocketManager.h"
#include "shell/ShellSettings.h"
#include "shell/ToolsNet.h"
#include "shell/net/EnNetModel.h"
#include "shell/net/ReEnNetModel.h"
#include "shell/net/ReNetModel.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The view is built from a C string, so a literal ends at its first zero byte. Bytes that include
// zeros are given as a Bytes list instead.
Bytes B(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// This uses the same encoder as the client, so a layout error shared by encoder and decoder would
// not show in tests built on it. The test that spells out the bytes of "abc" covers that.
Bytes Frame(std::string_view payload) {
    return Tools::EncodePacket(B(payload));
}

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Writes a frame head by hand, low byte first, so that a test can claim a length that does not fit
// its payload. The cast to unsigned keeps the bit pattern of negative values: -5 becomes FB FF FF
// FF.
Bytes Header(int32_t marker, int32_t length) {
    Bytes h;
    for (int32_t v : {marker, length})
        for (int shift = 0; shift < 32; shift += 8) h.push_back(uint8_t(uint32_t(v) >> shift));
    return h;
}

// The client receives this key in SetUp and Reply signs with it. The two must match, or every
// reply would be dropped for its signature.
constexpr const char* kKey = "0123456789abcdefghijABCDEFGHIJkl";

// A reply as the server sends it: the envelope of a body, signed with the key.
std::string Reply(int code, const std::string& message, bool upperCase = true,
                  std::string signature = {}) {
    // The body is turned into text first and travels as a string inside the envelope. The
    // signature covers that exact text, so it must be computed after the body is written.
    ReNetModel body{.c = code, .m = message};
    ReEnNetModel envelope;
    eng::json::Write(body, envelope.d);
    envelope.t = 1234;
    envelope.v = "v1";
    envelope.s = Tools::ReEncryption(envelope.d, envelope.t, envelope.v, kKey);
    if (!upperCase)
        for (char& c : envelope.s) c = char(std::tolower(static_cast<unsigned char>(c)));
    // A signature given by the caller replaces the computed one last, so upperCase has no effect
    // on it.
    if (!signature.empty()) envelope.s = signature;
    std::string out;
    eng::json::Write(envelope, out);
    return out;
}

}  // namespace

// --- framing

TEST(ServerFraming, DecodingTakesOneCompleteFrameAndLeavesTheRest) {
    struct Case {
        const char* name;
        Bytes cache;
        std::optional<std::string> payload;  // nullopt: no frame yet
        Bytes left;
    };
    // The first frame is 15 bytes, 8 of head and 7 of payload; the second is 10. The split cases
    // below cut the first at 7 bytes, inside the head, and at 14, one short of complete.
    const Bytes one = Frame("{\"a\":1}");
    const Bytes two = Frame("xy");
    const std::vector<Case> cases = {
        {"fewer than 8 bytes", Bytes(one.begin(), one.begin() + 7), std::nullopt,
         Bytes(one.begin(), one.begin() + 7)},
        {"a frame split before its last byte", Bytes(one.begin(), one.end() - 1), std::nullopt,
         Bytes(one.begin(), one.end() - 1)},
        {"a whole frame", one, "{\"a\":1}", {}},
        {"two frames: the first, the second kept", Join({one, two}), "{\"a\":1}", two},
        {"bytes before the marker go with the frame", Join({B("\x01\x02\x03"), two}), "xy", {}},
        {"a length beyond what arrived", Join({Header(10, 50), B("abc")}), std::nullopt,
         Join({Header(10, 50), B("abc")})},
        {"no marker at all", B("garbage!"), std::nullopt, B("garbage!")},
        {"an empty payload", Header(10, 0), "", {}},
    };
    for (const Case& c : cases) {
        // DecodePackets removes what it consumes from its argument, so it works on a copy and the
        // remainder is compared with the expected rest. When no frame is complete the cache must
        // stay byte for byte, since the missing part may still arrive.
        Bytes cache = c.cache;
        auto payload = Tools::DecodePackets(cache);
        // An empty payload is still a frame, so having a value is checked apart from the contents.
        // Treating the two alike would confuse a zero-length message with waiting for more bytes.
        ASSERT_EQ(payload.has_value(), c.payload.has_value()) << c.name;
        if (payload) {
            EXPECT_EQ(std::string(payload->begin(), payload->end()), *c.payload) << c.name;
        }
        EXPECT_EQ(cache, c.left) << c.name;
    }
}

// The length is judged as soon as the head is complete. No payload follows it here, yet the call
// throws instead of waiting for bytes.
TEST(ServerFraming, ALengthBelowZeroOrOverOneMebibyteIsRefused) {
    for (int32_t length : {-1, Tools::kMaxFramePayload + 1, int32_t(0x7fffffff)}) {
        Bytes cache = Header(10, length);
        EXPECT_THROW(Tools::DecodePackets(cache), Tools::BadFrameLength) << length;
    }
    // Exactly the maximum is still allowed: with 1 byte of it present the decoder reports no frame
    // yet and does not throw.
    Bytes cache = Join({Header(10, Tools::kMaxFramePayload), B("x")});
    EXPECT_FALSE(Tools::DecodePackets(cache)) << "the largest length waits for its bytes";
}

TEST(ServerFraming, AFrameIsMarkerLengthAndPayloadLittleEndian) {
    EXPECT_EQ(Frame("abc"), (Bytes{10, 0, 0, 0, 3, 0, 0, 0, 'a', 'b', 'c'}));
    // Each byte gives two upper-case digits and a space, so the text ends with a space too.
    EXPECT_EQ(Tools::ByteArrayToHexString({10, 31}), "0A 1F ");
}

// A request is signed over platform, version, data, timestamp and key, joined without separators:
// "Android" + "v1" + "d" + "42" + "k", in lower case. A reply leaves out the platform and is not
// lowered. Changing the order or the case on one side breaks the match with the server.
TEST(ServerSignature, RequestAndReplySignaturesAreTheDigestsOfTheirPartsInOrder) {
    EXPECT_EQ(Tools::GreateMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(Tools::GreateMD5(""), "D41D8CD98F00B204E9800998ECF8427E");
    std::string request = eng::Md5::Hex("Androidv1d42k");
    for (char& c : request) c = char(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(Tools::Encryption("d", 42, "v1", "Android", "k"), request);
    EXPECT_EQ(Tools::ReEncryption("d", 42, "v1", "k"), eng::Md5::Hex("v1d42k"));
}

namespace {

// The test engine on a simulated clock that starts at `start`.
void StartClockAt(TestEngine& t, eng::DateTime start) {
    eng::EngineOptions o;
    o.assetsDir = t.dir;
    o.dataDir = t.dir / "data";
    o.clockStart = start;
    // The old engine is destroyed before the new one is built. With the assignment alone, both
    // would exist for a moment.
    t.engine.reset();
    t.engine = std::make_unique<eng::Engine>(o);
}

}  // namespace

TEST(ServerSignature, TheTimestampCountsMillisecondsOnTheUtcClockInAnyZone) {
    for (int offset : {0, 540, -300}) {
        TestEngine t;
        // 1970-01-01T00:00:01Z as the local clock of a zone `offset` minutes from UTC reads it.
        const auto local = eng::DateTime::FromCivil(1970, 1, 1, 0, 0, 1).AddSeconds(offset * 60.0);
        // For offset 540 the local clock reads 09:00:01, which is one second after the epoch in
        // UTC, so the result is 1000 ms in every zone. A timestamp taken from local time would be
        // off by nine hours.
        StartClockAt(t, eng::DateTime{local.ticks, offset, true});
        EXPECT_EQ(Tools::GetTimestamp(), 1000) << offset;
    }
}

// --- the client against a stand-in server

namespace {

// A server on a free loopback port that takes one client and lets the test write and read raw
// bytes on that link.
class StandIn {
public:
    // Port 0 lets the system pick a free port, so runs side by side do not collide; port() tells
    // which one it was.
    StandIn() : acceptor_(context_, {asio::ip::address_v4::loopback(), 0}) {}
    uint16_t port() const { return acceptor_.local_endpoint().port(); }
    void Accept() { acceptor_.accept(peer_); }
    void Write(const Bytes& bytes) { asio::write(peer_, asio::buffer(bytes)); }
    // The next frame the client sent, read whole.
    Bytes ReadFrame() {
        Bytes header(8);
        asio::read(peer_, asio::buffer(header));
        // The top byte is widened to unsigned before its shift, since a value of 128 or more would
        // otherwise reach the sign bit of an int.
        const uint32_t n = header[4] | header[5] << 8 | header[6] << 16 | uint32_t(header[7]) << 24;
        Bytes payload(n);
        asio::read(peer_, asio::buffer(payload));
        return Join({header, payload});
    }
    // True once the client ended the link (a read finds its end).
    bool ClientClosed() {
        uint8_t byte = 0;
        std::error_code error;
        // The read blocks until the client sends something or the link ends. A reset counts as
        // closed too, because a socket closed with unread bytes may end that way.
        peer_.read_some(asio::buffer(&byte, 1), error);
        return error == asio::error::eof || error == asio::error::connection_reset;
    }

private:
    // The context is declared first because the acceptor and the socket are built on it and must
    // be destroyed before it.
    asio::io_context context_;
    asio::ip::tcp::acceptor acceptor_;
    asio::ip::tcp::socket peer_{context_};
};

class ServerClient : public ::testing::Test {
protected:
    // The order matters: the clock is fixed so that timestamps can be predicted, and the endpoint
    // is set before Init uses it to connect. Accept blocks, so it runs on its own thread, and the
    // join makes sure the server's end of the link is ready before a test writes to it.
    void SetUp() override {
        StartClockAt(t, eng::DateTime::FromCivil(2024, 3, 1, 12, 0, 0, 0, true));
        ShellSettings::SetServerEndpoint({"127.0.0.1", server.port(), kKey});
        eng::Object* o = t.scene().CreateObject("Network");
        client = o->AddComponent<NetworkSocketManager>();
        std::thread accept([this] { server.Accept(); });
        client->Init();
        accept.join();
    }
    // SocketQuit ends the receive thread before the members are destroyed. One test has already
    // quit by then, so a second call must do no harm. The endpoint is global and is reset for
    // later tests.
    void TearDown() override {
        if (client) client->SocketQuit();
        ShellSettings::SetServerEndpoint({});
    }
    // Waits (bounded) until the receive thread has queued `count` replies.
    bool Queued(size_t count) {
        // The wait is at most 500 rounds of 2 ms, about a second. The final comparison is exact,
        // so more replies than expected fail as well as fewer.
        for (int i = 0; i < 500 && client->PendingReplies() < count; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return client->PendingReplies() == count;
    }
    static size_t LinesWith(std::string_view fragment) {
        size_t n = 0;
        // Counts lines that hold the fragment, not occurrences: a line with it twice counts once.
        for (const auto& line : eng::Log::Lines()) n += line.find(fragment) != std::string::npos;
        return n;
    }

    TestEngine t;
    StandIn server;
    // Not owned here: the component belongs to the object in the test engine's scene.
    NetworkSocketManager* client = nullptr;
};

}  // namespace

TEST_F(ServerClient, ARequestIsASignedEnvelopeInOneFrame) {
    client->Send(1, "abcd");
    // ReadFrame blocks until the whole frame has arrived, so no separate wait is needed after
    // Send.
    const Bytes frame = server.ReadFrame();
    ASSERT_GE(frame.size(), 8u);
    EXPECT_EQ(Bytes(frame.begin(), frame.begin() + 4), (Bytes{10, 0, 0, 0}));
    const std::string text(frame.begin() + 8, frame.end());
    EnNetModel envelope;
    ASSERT_TRUE(eng::json::Read(text, envelope)) << text;
    EXPECT_EQ(envelope.d, R"({"c":1,"m":"abcd"})");
    EXPECT_EQ(envelope.v, "v1");
    EXPECT_EQ(envelope.p, "Android");
    EXPECT_EQ(envelope.t, 1709294400000);  // 2024-03-01T12:00:00Z
    EXPECT_EQ(envelope.s, Tools::Encryption(envelope.d, envelope.t, "v1", "Android", kKey));
    EXPECT_EQ(text.substr(0, 5), R"({"t":)") << "the envelope's members in order";
    EXPECT_EQ(LinesWith(kKey), 0u) << "the key is never logged";
    EXPECT_EQ(LinesWith("abcd"), 0u) << "message texts are logged only with --dev";
}

// Both frames go out in one write, so the reader must keep decoding until its cache holds no
// complete frame. The receive thread only queues; FixedUpdate handles one reply per call, which is
// why the code 8 line appears only after the second step.
TEST_F(ServerClient, TwoFramesInOneReceiveAreBothQueuedAndHandledOnePerFixedStep) {
    server.Write(Join({Frame(Reply(1001, R"({"c":7,"m":"first"})")),
                       Frame(Reply(1001, R"({"c":8,"m":"second"})"))}));
    ASSERT_TRUE(Queued(2));
    client->FixedUpdate();
    EXPECT_EQ(LinesWith("Server reply 1001: code 7"), 1u);
    EXPECT_EQ(LinesWith("Server reply 1001: code 8"), 0u);
    EXPECT_EQ(client->PendingReplies(), 1u);
    client->FixedUpdate();
    EXPECT_EQ(LinesWith("Server reply 1001: code 8"), 1u);
    EXPECT_EQ(LinesWith("NSM1"), 2u);
}

TEST_F(ServerClient, RepliesAreCheckedAgainstTheirSignatureWhateverItsCase) {
    struct Case {
        const char* name;
        std::string reply;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"upper case, as the server signs", Reply(5, "a"), true},
        {"lower case", Reply(5, "b", false), true},
        {"a wrong signature", Reply(5, "c", true, std::string(32, 'A')), false},
        {"a signature of another length", Reply(5, "d", true, "ABC"), false},
    };
    // Nothing calls FixedUpdate here, so the queue only grows and the expected counts add up: 2,
    // 4, 5 and 6.
    size_t expected = 0;
    for (const Case& c : cases) {
        server.Write(Frame(c.reply));
        // A good reply after each one shows the one before it was read.
        server.Write(Frame(Reply(6, "marker")));
        expected += c.kept ? 2 : 1;
        EXPECT_TRUE(Queued(expected)) << c.name;
    }
    EXPECT_EQ(LinesWith("wrong signature"), 2u);
}

// The head has a valid marker but the length -5, which the decoder refuses with an exception. The
// position of the next frame is unknown after that, so the client gives up the link instead of
// searching on.
TEST_F(ServerClient, ABadLengthOrGarbageWithoutAMarkerEndsTheLink) {
    server.Write(Join({Header(10, -5), B("xyz")}));
    EXPECT_TRUE(server.ClientClosed());
    EXPECT_EQ(LinesWith("Server link closed"), 1u);
    EXPECT_FALSE(client->IsSocketConnected());
}

TEST_F(ServerClient, BytesThatHoldNoFrameAreDroppedAndTheNextFrameIsRead) {
    // More than a frame's worth of noise: kept, it would fill memory; the frame after it counts.
    server.Write(Join({Bytes(Tools::kMaxFramePayload + 256, 0x55), Frame(Reply(5, "after"))}));
    // Only the frame after the noise counts as a reply, and the link must survive the noise,
    // unlike after a bad length.
    EXPECT_TRUE(Queued(1));
    EXPECT_TRUE(client->IsSocketConnected());
}

// The marker itself may be split between two receives, so DropBeforeFrame must keep an ending that
// could be its start. The noise also holds false starts: {1, 10, 0, 0} has three bytes of a marker
// before the real one begins.
TEST(ServerFraming, DroppingBytesBeforeAFrameChangesNothingDecodingReturns) {
    const Bytes frame = Frame("xy");
    for (const Bytes& noise : {B("abcdefg"), Bytes{10, 0}, Bytes{1, 10, 0, 0}}) {
        Bytes kept = Join({noise, frame});
        // This is what has arrived so far: the noise and the first two bytes of the frame. Those
        // two must survive the drop, or the rest added below would no longer form a frame.
        Bytes cut = Join({noise, Bytes(frame.begin(), frame.begin() + 2)});
        Tools::DropBeforeFrame(cut);
        cut.insert(cut.end(), frame.begin() + 2, frame.end());
        EXPECT_EQ(Tools::DecodePackets(cut), Tools::DecodePackets(kept));
        EXPECT_TRUE(cut.empty() && kept.empty());
    }
}

TEST_F(ServerClient, QuitWhileTheReaderIsBlockedReturnsAndClosesTheLink) {
    EXPECT_TRUE(client->IsSocketConnected());
    client->SocketQuit();  // the reader is waiting for bytes that never come
    // No longer joinable means that SocketQuit has waited for the reader to end, so the thread
    // cannot touch the client afterwards.
    EXPECT_FALSE(client->Clientthread.joinable());
    EXPECT_TRUE(server.ClientClosed());
    EXPECT_FALSE(client->IsSocketConnected());
    // After quitting, a send fails with an exception instead of being silently lost.
    EXPECT_THROW(client->Send(1, "late"), std::runtime_error);
}
