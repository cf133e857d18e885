#include "Utf8Text.h"

namespace vesk::run {

namespace {

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

// The bytes a sequence led by `lead` takes in all, and the range its second byte must lie in
// (narrower than 80..BF where that excludes overlong forms, surrogates and code points above
// U+10FFFF); a length of 0 for a byte that leads no sequence.
struct SequenceForm {
    int length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
};

SequenceForm formOf(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF)
        return {2};
    if (lead == 0xE0)
        return {3, 0xA0, 0xBF};
    if (lead == 0xED)
        return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF)
        return {3};
    if (lead == 0xF0)
        return {4, 0x90, 0xBF};
    if (lead == 0xF4)
        return {4, 0x80, 0x8F};
    if (lead >= 0xF1 && lead <= 0xF3)
        return {4};
    return {};
}

} // namespace

std::string ValidUtf8(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead == 0) {
            valid += replacementCharacter;
            ++at;
            continue;
        }
        if (lead < 0x80) {
            valid += static_cast<char>(lead);
            ++at;
            continue;
        }
        const SequenceForm form = formOf(lead);
        // The bytes that continue the sequence as it must go on.
        std::size_t end = at + 1;
        for (int index = 1; index < form.length && end < text.size(); ++index, ++end) {
            const auto next = static_cast<unsigned char>(text[end]);
            const unsigned char low = index == 1 ? form.secondLow : 0x80;
            const unsigned char high = index == 1 ? form.secondHigh : 0xBF;
            if (next < low || next > high)
                break;
        }
        if (form.length > 0 && end - at == static_cast<std::size_t>(form.length))
            valid.append(text.substr(at, end - at));
        else
            valid += replacementCharacter;
        at = end;
    }
    return valid;
}

} // namespace vesk::run
