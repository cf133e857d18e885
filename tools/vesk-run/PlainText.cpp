/*
 * Turns a conversation's HTML into plain lines and lists the link addresses in it. PlainTextLines
 * scans the HTML once, handling tags, entities, white space and plain characters in turn, and
 * hands the text to PlainLines, which collapses white space and starts new lines. Only br, a, img
 * and the closing a act; other tags are dropped. tagName and attributeOf read tags regardless of
 * case, and decodeEntity knows a few named entities and numeric ones.
 */
#include "PlainText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

namespace vesk::run {

namespace {

// Passing bytes as unsigned char keeps std::tolower's argument valid for bytes above 127; only
// ASCII letters change.
std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The tag's name in lower case: "br" for "<BR>", "/a" for "</a>".
std::string tagName(std::string_view tag) {
    // The tag must not be empty. The search skips a leading slash, so "/a href" gives "/a"; with
    // no delimiter, npos keeps the whole tag.
    const std::size_t end = tag.find_first_of(" \t\r\n/>", tag.front() == '/' ? 1 : 0);
    return lowerAscii(tag.substr(0, end));
}

// The value of a tag's attribute (a lower-case name), quoted or not; empty without one.
std::string attributeOf(std::string_view tag, std::string_view name) {
    const std::string lower = lowerAscii(tag);
    // The name is matched as text anywhere in the lowered tag, and the value follows the first '='
    // after it.
    std::size_t at = lower.find(name);
    if (at == std::string::npos)
        return {};
    at = lower.find('=', at);
    if (at == std::string::npos)
        return {};
    at = tag.find_first_not_of(" \t", at + 1);
    if (at == std::string_view::npos)
        return {};
    if (tag[at] == '"' || tag[at] == '\'') {
        // A quote that is never closed takes the rest of the tag as the value.
        const std::size_t close = tag.find(tag[at], at + 1);
        return std::string(
            tag.substr(at + 1, close == std::string_view::npos ? close : close - at - 1));
    }
    // An unquoted value ends at a blank, a tab or the tag's end, so href=3:1 gives "3:1".
    const std::size_t end = tag.find_first_of(" \t>", at);
    return std::string(tag.substr(at, end == std::string_view::npos ? end : end - at));
}

// Encodes a code point as one to four UTF-8 bytes: 0xE9 becomes 0xC3 (0xC0 | 3) and 0xA9 (0x80 |
// 0x29).
void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The text of an entity's name (between "&" and ";"); none for one not known.
std::optional<std::string> decodeEntity(std::string_view name) {
    // nbsp gives an ordinary blank that goes through text(), so it is kept rather than collapsed
    // like white space.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> named{
        {{"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}}};
    for (const auto& [entity, text] : named)
        if (name == entity)
            return std::string(text);
    if (name.size() < 2 || name.front() != '#')
        return std::nullopt;
    // "#x" or "#X" selects hexadecimal, so "#x41" and "#65" give the same character.
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    std::uint32_t code = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
    // The digits must be present and all used; zero and values above 0x10FFFF are rejected, so
    // "&#x;" and "&#12a;" stay as written.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        code == 0 || code > 0x10FFFF)
        return std::nullopt;
    std::string text;
    appendUtf8(text, code);
    return text;
}

bool isHtmlWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The lines being built, with white space collapsed as an HTML pane shows it: a run of blanks,
// tabs and line ends is one blank between words, and none at the start or end of a line.
class PlainLines {
public:
    // Only marks a pending blank; text() decides whether to write it, so white space at the end of
    // a line is never written.
    void whiteSpace() { spacePending_ = true; }
    // Text that brings its own leading blank, such as a link's address after its text.
    void textAfterWord(std::string_view text) {
        // Drops a pending blank, because the text brings its own.
        spacePending_ = false;
        lines_.back() += text;
    }
    void text(std::string_view text) {
        // A pending blank is written only between words, never at the start of a line.
        if (spacePending_ && !lines_.back().empty())
            lines_.back() += ' ';
        spacePending_ = false;
        lines_.back() += text;
    }
    void lineBreak() {
        lines_.emplace_back();
        spacePending_ = false;
    }
    // A picture: "[picture " + its name + "]" on a line of its own.
    void picture(const std::string& name) {
        // Starts a new line unless the current one is empty, so the picture always stands alone.
        if (!lines_.back().empty())
            lineBreak();
        text("[picture " + name + "]");
        lineBreak();
    }
    std::vector<std::string> take() {
        // Drops the empty line a final break leaves, but always returns at least one line,
        // possibly empty.
        if (lines_.size() > 1 && lines_.back().empty())
            lines_.pop_back();
        return std::move(lines_);
    }

private:
    // Starts with one empty line, so back() is always valid.
    std::vector<std::string> lines_ = std::vector<std::string>(1);
    bool spacePending_ = false;
};

} // namespace

std::vector<std::string> PlainTextLines(std::string_view html) {
    PlainLines lines;
    std::vector<std::string> links; // the addresses of the open links
    std::size_t at = 0;
    while (at < html.size()) {
        const char c = html[at];
        if (c == '<') {
            const std::size_t close = html.find('>', at);
            // A '<' with no '>' after it, or "<>", is kept as a literal character.
            if (close == std::string_view::npos || close == at + 1) {
                lines.text(std::string_view(&html[at], 1));
                ++at;
                continue;
            }
            const std::string_view tag = html.substr(at + 1, close - at - 1);
            const std::string name = tagName(tag);
            if (name == "br") {
                lines.lineBreak();
            } else if (name == "a") {
                // An empty href is pushed as well, so each closing a pops its own opening a, and
                // nested links unwind in order.
                links.push_back(attributeOf(tag, "href"));
            } else if (name == "img") {
                lines.picture(attributeOf(tag, "src"));
            } else if (name == "/a" && !links.empty()) {
                if (!links.back().empty())
                    lines.textAfterWord(" [" + links.back() + "]");
                links.pop_back();
            }
            at = close + 1;
        } else if (c == '&') {
            const std::size_t semicolon = html.find(';', at);
            const std::optional<std::string> text =
                semicolon == std::string_view::npos || semicolon - at > 10
                    ? std::nullopt
                    : decodeEntity(html.substr(at + 1, semicolon - at - 1));
            if (text) {
                lines.text(*text);
                at = semicolon + 1;
            } else {
                lines.text(std::string_view(&html[at], 1));
                ++at;
            }
        } else if (isHtmlWhiteSpace(c)) {
            lines.whiteSpace();
            ++at;
        } else {
            lines.text(std::string_view(&html[at], 1));
            ++at;
        }
    }
    return lines.take();
}

std::vector<std::string> LinkAddresses(std::string_view html) {
    std::vector<std::string> addresses;
    std::size_t at = html.find('<');
    while (at != std::string_view::npos) {
        const std::size_t close = html.find('>', at);
        if (close == std::string_view::npos)
            break;
        const std::string_view tag = html.substr(at + 1, close - at - 1);
        // Tags from "<>" are skipped, and links without an address are left out.
        if (!tag.empty() && tagName(tag) == "a")
            if (std::string address = attributeOf(tag, "href"); !address.empty())
                addresses.push_back(std::move(address));
        at = html.find('<', tag.empty() ? at + 1 : close + 1);
    }
    return addresses;
}

// Only carriage returns and line feeds are escaped; every other character, backslashes included,
// is copied unchanged.
std::string EscapeLineBreaks(std::string_view line) {
    std::string escaped;
    escaped.reserve(line.size());
    for (char c : line) {
        if (c == '\r')
            escaped += "\\r";
        else if (c == '\n')
            escaped += "\\n";
        else
            escaped += c;
    }
    return escaped;
}

} // namespace vesk::run
