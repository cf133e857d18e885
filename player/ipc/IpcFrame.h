#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <cstdint>

namespace vesk {

// One message between peers of the bus, as it travels in one frame: a little-endian header of
// the magic "SIPC" (4 bytes), the version 1 (1 byte), wParam = the sender's process id (4),
// dwData (4: 1 text, 0 binary data) and cbData (4), then lpData, cbData bytes. A text travels
// as its UTF-8 bytes and one NUL, so cbData is its length in bytes + 1.
struct IpcMessage {
    std::uint32_t wParam = 0; // the sender's process id
    std::uint32_t dwData = 0; // what lpData holds: IpcDataText or IpcDataBinary
    QByteArray lpData;        // cbData bytes

    std::uint32_t cbData() const { return static_cast<std::uint32_t>(lpData.size()); }
};

inline constexpr std::uint32_t IpcDataBinary = 0;
inline constexpr std::uint32_t IpcDataText = 1;

inline constexpr char IpcFrameMagic[4] = {'S', 'I', 'P', 'C'};
inline constexpr std::uint8_t IpcFrameVersion = 1;
inline constexpr int IpcFrameHeaderSize = 17;
// The most data one frame may carry; a frame announcing more is refused.
inline constexpr std::uint32_t IpcMaxData = 64 * 1024;

// The message that carries `text`: dwData 1, lpData its UTF-8 bytes followed by one NUL.
IpcMessage TextMessage(std::uint32_t senderPid, const QString& text);

// The frame that carries the message.
QByteArray EncodeFrame(const IpcMessage& message);

// The text of a text message: lpData cut to cbData - 1 bytes, and that up to its first NUL,
// decoded as UTF-8 when it is valid UTF-8, else as a file name is (so that any path the system
// can name arrives as the same name).
QString MessageText(const QByteArray& lpData);

// Reads one frame from bytes that arrive in pieces, checking its header as soon as each field
// is there: a bad magic or version, or cbData over IpcMaxData, makes the frame bad at once.
class FrameReader {
public:
    enum class State {
        Incomplete, // more bytes are needed
        Complete,   // the whole frame is there; message() holds it
        Bad,        // the frame is refused; further bytes are ignored
    };

    // Takes the next bytes; those after a complete frame are ignored.
    State feed(const QByteArray& bytes);
    State state() const { return state_; }
    // The message of a complete frame.
    const IpcMessage& message() const { return message_; }

private:
    State state_ = State::Incomplete;
    QByteArray buffer_;
    IpcMessage message_;
};

} // namespace vesk

Q_DECLARE_METATYPE(vesk::IpcMessage)
