// Frames of the bus: what a text looks like on the wire, how a receiver reads its text, and
// which frames a receiver refuses.
#include "ipc/IpcFrame.h"

#include <gtest/gtest.h>

namespace vesk::test {
namespace {

// Takes an explicit size, because QByteArray(const char*) would stop at the first NUL and lose
// embedded zeros.
QByteArray Bytes(const char* data, int size) {
    return QByteArray(data, size);
}

// The frame is the magic "SIPC", the version byte 1, then wParam, dwData and cbData as 4-byte
// little-endian numbers: a 17-byte header. Here wParam 0x01020304 gives 04 03 02 01, and cbData is
// 5 bytes of "hello" + 1 NUL = 6.
TEST(IpcFrameTest, ATextOfNBytesTravelsWithCbDataNPlusOneAndANul) {
    const QByteArray frame = EncodeFrame(TextMessage(0x01020304, "hello"));
    const char expected[] = "SIPC\x01"
                            "\x04\x03\x02\x01"
                            "\x01\x00\x00\x00"
                            "\x06\x00\x00\x00"
                            "hello\x00";
    // sizeof counts the literal's own terminator, so 1 is taken off; the explicit \x00 after hello
    // stays.
    EXPECT_EQ(frame, Bytes(expected, sizeof expected - 1));

    // Multi-byte characters count as their UTF-8 bytes.
    const IpcMessage accented = TextMessage(1, QString::fromUtf8("caf\xc3\xa9"));
    // "café" is 4 characters but 5 UTF-8 bytes, because é takes two; with the NUL that makes 6.
    EXPECT_EQ(accented.cbData(), 6u);
    EXPECT_EQ(accented.lpData, Bytes("caf\xc3\xa9\x00", 6));
}

// The reader drops the last of the cbData bytes, then stops at the first NUL. "abcd" gives "abc",
// and "abc\0def\0" also gives "abc". Invalid UTF-8 turns into U+FFFD.
TEST(IpcFrameTest, AReceiverTakesCbDataMinusOneBytesUpToTheFirstNul) {
    struct Case {
        const char* what;
        QByteArray lpData;
        QString text;
    } cases[] = {
        {"a text and its NUL", Bytes("playerstarted\0", 14), "playerstarted"},
        {"a NUL inside ends the text", Bytes("abc\0def\0", 8), "abc"},
        {"without a NUL the last byte is cut off", Bytes("abcd", 4), "abc"},
        {"only the NUL", Bytes("\0", 1), ""},
        {"no data at all", QByteArray(), ""},
        {"UTF-8", Bytes("caf\xc3\xa9\0", 6), QString::fromUtf8("caf\xc3\xa9")},
        {"a line break stays", Bytes("/tmp/game\n\0", 11), "/tmp/game\n"},
        {"bytes that are no UTF-8 decode as a file name does", Bytes("/tmp/caf\xe9\0", 10),
         QString("/tmp/caf") + QChar(0xFFFD)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageText(c.lpData), c.text) << c.what;
}

TEST(IpcFrameTest, AFrameArrivingInPiecesIsReadWhole) {
    IpcMessage sent;
    sent.wParam = 4242;
    sent.dwData = IpcDataBinary;
    sent.lpData = Bytes("\x00\x01\x02\xff", 4);
    const QByteArray frame = EncodeFrame(sent);

    FrameReader reader;
    // Feeds every byte but the last, one at a time; each must leave the reader waiting.
    for (qsizetype i = 0; i + 1 < frame.size(); ++i)
        ASSERT_EQ(reader.feed(frame.mid(i, 1)), FrameReader::State::Incomplete) << i;
    // Bytes after the frame's end do not spoil it: the message carries only the frame's own data.
    ASSERT_EQ(reader.feed(frame.right(1) + "trailing"), FrameReader::State::Complete);
    EXPECT_EQ(reader.message().wParam, 4242u);
    EXPECT_EQ(reader.message().dwData, IpcDataBinary);
    EXPECT_EQ(reader.message().lpData, sent.lpData);
}

// The reader checks each header field as soon as its bytes arrive. A lone 'X' already fails, since
// the magic begins with 'S', and version 2 fails with only 5 bytes read. Once refused, a reader
// stays refused.
TEST(IpcFrameTest, BadHeadersAreRefusedAsSoonAsTheyShow) {
    const QByteArray good = EncodeFrame(TextMessage(7, "hi"));
    auto withByte = [&](int at, char value) {
        QByteArray frame = good;
        frame[at] = value;
        return frame;
    };
    // Keeps the first 13 bytes (magic 4, version 1, wParam 4, dwData 4) and replaces the 4 bytes
    // of cbData, with no data after them. "\x00\x00\x01\x00" is 65536, which is allowed;
    // "\x01\x00\x01\x00" is 65537, which is refused.
    auto withCbData = [&](const char(&size)[5]) { return good.left(13) + Bytes(size, 4); };
    struct Case {
        const char* what;
        QByteArray bytes;
        FrameReader::State state;
    } cases[] = {
        {"a bad magic, seen at its first byte", QByteArray("X"), FrameReader::State::Bad},
        {"a bad magic", withByte(3, 'X'), FrameReader::State::Bad},
        {"version 0", withByte(4, 0), FrameReader::State::Bad},
        {"version 2, before the rest of the header", withByte(4, 2).left(5),
         FrameReader::State::Bad},
        {"cbData over 64 KiB", withCbData("\x01\x00\x01\x00"), FrameReader::State::Bad},
        {"cbData of 4 GiB - 1", withCbData("\xff\xff\xff\xff"), FrameReader::State::Bad},
        {"cbData of exactly 64 KiB waits for its data", withCbData("\x00\x00\x01\x00"),
         FrameReader::State::Incomplete},
        {"a frame cut short", good.left(good.size() - 1), FrameReader::State::Incomplete},
    };
    for (const Case& c : cases) {
        FrameReader reader;
        EXPECT_EQ(reader.feed(c.bytes), c.state) << c.what;
        if (c.state == FrameReader::State::Bad) {
            EXPECT_EQ(reader.feed(good), FrameReader::State::Bad) << c.what << ": stays bad";
        }
    }
}

} // namespace
} // namespace vesk::test
