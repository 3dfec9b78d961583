// The digests, password hashes and the TCP socket the account and server code stand on.
#include <gtest/gtest.h>

#include <asio.hpp>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/ScratchDir.h"
#include "platform/services/Md5.h"
#include "platform/services/PasswordHash.h"
#include "platform/services/TcpClient.h"

// Hex gives upper-case digits and FileHex lower-case ones, so callers that compare the two need
// SameHex.
TEST(Md5, DigestsMatchTheReferenceValuesInBothCases) {
    struct Case {
        std::string input;
        const char* hex;
    };
    // The last input carries its length explicitly, because a string built from the bare literal
    // would end at the zero byte.
    const std::vector<Case> cases = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {std::string("a\0b", 3), "70350F6027BCE3713F6B76473084309B"},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::Md5::Hex(c.input), c.hex) << c.input;

    ScratchDir scratch;
    const auto file = scratch / "md5-file";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before FileHex opens it.
    std::ofstream(file, std::ios::binary) << "abc";
    EXPECT_EQ(eng::Md5::FileHex(file), "90ed2ecb2eff2718d6963f7d28e17f72");
    std::filesystem::remove(file);
    EXPECT_FALSE(eng::Md5::FileHex(file));
}

TEST(Md5, DigestsCompareWithoutRegardToCaseAndNeverAcrossLengths) {
    EXPECT_TRUE(eng::Md5::SameHex("900150983CD24FB0", "90ed2ecb2eff2718"));
    EXPECT_FALSE(eng::Md5::SameHex("900150983CD24FB0", "9030CFC7E6A8485D"));
    // The second text is a prefix of the first, so comparing only the shorter length would wrongly
    // call them equal.
    EXPECT_FALSE(eng::Md5::SameHex("900150983CD24FB0", "900150983CD24FB"));
    EXPECT_FALSE(eng::Md5::SameHex("", "0"));
}

// The hashing cost is a shared setting, not an argument of Hash. Each test runs at Minimum(), and
// Interactive() is set again afterwards so that later tests do not inherit the low cost.
class PasswordHashTest : public ::testing::Test {
protected:
    void SetUp() override { eng::PasswordHash::SetCurrent(eng::PasswordHash::Minimum()); }
    void TearDown() override { eng::PasswordHash::SetCurrent(eng::PasswordHash::Interactive()); }
};

TEST_F(PasswordHashTest, AHashIsSaltedAndVerifiesOnlyItsOwnPassword) {
    auto first = eng::PasswordHash::Hash("tulip");
    auto second = eng::PasswordHash::Hash("tulip");
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->starts_with("$argon2id$")) << *first;
    // The salt is part of the stored text, which is how Verify can check either hash although the
    // two differ.
    EXPECT_NE(*first, *second) << "each hash has its own salt";
    EXPECT_EQ(first->find("tulip"), std::string::npos);
    EXPECT_TRUE(eng::PasswordHash::Verify(*first, "tulip"));
    EXPECT_TRUE(eng::PasswordHash::Verify(*second, "tulip"));
    EXPECT_FALSE(eng::PasswordHash::Verify(*first, "Tulip"));
    EXPECT_FALSE(eng::PasswordHash::Verify(*first, ""));
}

TEST_F(PasswordHashTest, AStoredTextThatIsNoHashNeverMatches) {
    // The stored text is also given as the password, so a fallback that compared plain text would
    // match and fail this test.
    for (std::string stored : {"1000", "", "$argon2id$", "$argon2i$v=19$m=8,t=1,p=1$abc$def"})
        EXPECT_FALSE(eng::PasswordHash::Verify(stored, stored)) << stored;
    auto hash = eng::PasswordHash::Hash("x");
    ASSERT_TRUE(hash);
    // Cutting off the last two characters leaves a text that still starts like a hash but must not
    // verify.
    EXPECT_FALSE(eng::PasswordHash::Verify(hash->substr(0, hash->size() - 2), "x"));
}

TEST(TcpClient, AConnectionRefusedIsAnErrorAndSendingWithoutALinkFails) {
    asio::io_context context;
    // Port 0 lets the system pick a free port, which is read back before the acceptor closes.
    asio::ip::tcp::acceptor probe(context, {asio::ip::address_v4::loopback(), 0});
    const uint16_t port = probe.local_endpoint().port();
    probe.close();  // nothing listens there now
    eng::TcpClient client;
    EXPECT_THROW(client.Connect("127.0.0.1", port), std::system_error);
    EXPECT_FALSE(client.IsOpen());
    const uint8_t byte = 1;
    // Without a link, Send and Probe answer false, whereas a failed Connect throws.
    EXPECT_FALSE(client.Send({&byte, 1}));
    EXPECT_FALSE(client.Probe());
}

TEST(TcpClient, ShuttingDownWakesABlockedReceiveBeforeTheSocketCloses) {
    asio::io_context context;
    asio::ip::tcp::acceptor acceptor(context, {asio::ip::address_v4::loopback(), 0});
    asio::ip::tcp::socket peer(context);
    eng::TcpClient client;
    // accept blocks until a client arrives, so it needs its own thread while this one connects.
    // The join below makes sure peer is ready before it is read.
    std::thread accept([&] { acceptor.accept(peer); });
    client.Connect("127.0.0.1", acceptor.local_endpoint().port());
    accept.join();

    const std::vector<uint8_t> hello{'h', 'i'};
    ASSERT_TRUE(client.Send(hello));
    std::vector<uint8_t> got(2);
    asio::read(peer, asio::buffer(got));
    EXPECT_EQ(got, hello);
    EXPECT_TRUE(client.Probe());

    // Starts at a value other than 0, so the 0 checked below can only come from Receive.
    size_t received = 99;
    std::thread reader([&] {
        std::vector<uint8_t> buffer(100);
        received = client.Receive(buffer);  // blocks: the peer sends nothing
    });
    // The reader may or may not have reached Receive by now, and the expected result is 0 in both
    // cases.
    client.Shutdown();
    // Joining first makes it safe to read received here and keeps Close from running while the
    // other thread still uses the socket.
    reader.join();
    EXPECT_EQ(received, 0u);
    client.Close();
    EXPECT_FALSE(client.IsOpen());
}
