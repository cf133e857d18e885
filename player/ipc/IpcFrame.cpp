/*
 * Builds and parses the bus's frames. TextMessage and EncodeFrame turn a text into the header
 * bytes followed by the payload, and MessageText turns a received payload back into text.
 * FrameReader collects pieces in its buffer until the header and all cbData bytes have come. Its
 * state persists across calls, so once it is Complete or Bad, later feeds change nothing.
 */
#include "ipc/IpcFrame.h"

#include <QFile>
#include <QStringDecoder>
#include <QtEndian>
#include <cstring>

namespace vesk {

namespace {

// Offsets of the header's fields.
constexpr int versionAt = 4;
// Each field follows the 4-byte magic and the 1-byte version: 4+1=5, 5+4=9, 9+4=13, and 13+4=17 is
// IpcFrameHeaderSize.
constexpr int wParamAt = 5;
constexpr int dwDataAt = 9;
constexpr int cbDataAt = 13;

void appendLittleEndian(QByteArray& frame, std::uint32_t value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    frame.append(bytes, 4);
}

std::uint32_t littleEndianAt(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + offset);
}

} // namespace

IpcMessage TextMessage(std::uint32_t senderPid, const QString& text) {
    IpcMessage message;
    message.wParam = senderPid;
    message.dwData = IpcDataText;
    message.lpData = text.toUtf8();
    // The NUL counts toward cbData, so "hi" travels as 3 bytes.
    message.lpData.append('\0');
    return message;
}

QByteArray EncodeFrame(const IpcMessage& message) {
    QByteArray frame;
    // The frame's final size is known in advance, so the appends never reallocate.
    frame.reserve(IpcFrameHeaderSize + message.lpData.size());
    frame.append(IpcFrameMagic, sizeof IpcFrameMagic);
    frame.append(static_cast<char>(IpcFrameVersion));
    appendLittleEndian(frame, message.wParam);
    appendLittleEndian(frame, message.dwData);
    appendLittleEndian(frame, message.cbData());
    frame.append(message.lpData);
    return frame;
}

QString MessageText(const QByteArray& lpData) {
    // Drops the last byte, the sender's NUL, so "hi\0" becomes "hi". An empty lpData stays empty
    // because the length is clamped at 0.
    QByteArray bytes = lpData.left(std::max<qsizetype>(lpData.size() - 1, 0));
    // A NUL earlier in the data ends the text there, so "a\0b\0" gives "a".
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return QFile::decodeName(bytes);
    return text;
}

FrameReader::State FrameReader::feed(const QByteArray& bytes) {
    if (state_ != State::Incomplete)
        return state_;
    buffer_.append(bytes);
    const qsizetype have = buffer_.size();
    // Only the magic bytes present so far are compared, so a buffer of "SX" is refused before four
    // bytes have come.
    const qsizetype magicHave = std::min<qsizetype>(have, sizeof IpcFrameMagic);
    if (std::memcmp(buffer_.constData(), IpcFrameMagic, static_cast<std::size_t>(magicHave)) != 0)
        return state_ = State::Bad;
    // The version is checked as soon as byte 4 is there, still before the rest of the header.
    if (have > versionAt && static_cast<std::uint8_t>(buffer_[versionAt]) != IpcFrameVersion)
        return state_ = State::Bad;
    if (have < IpcFrameHeaderSize)
        return state_;
    // cbData is read only once the whole header is present, and it is checked against the cap
    // before any wait for the payload.
    const std::uint32_t cbData = littleEndianAt(buffer_, cbDataAt);
    if (cbData > IpcMaxData)
        return state_ = State::Bad;
    // For example, cbData 3 needs 17+3=20 bytes before the frame is complete.
    if (have < IpcFrameHeaderSize + static_cast<qsizetype>(cbData))
        return state_;
    message_.wParam = littleEndianAt(buffer_, wParamAt);
    message_.dwData = littleEndianAt(buffer_, dwDataAt);
    // Takes exactly cbData bytes, so extra bytes in the same piece are dropped with the buffer.
    message_.lpData = buffer_.mid(IpcFrameHeaderSize, cbData);
    buffer_.clear();
    return state_ = State::Complete;
}

} // namespace vesk
