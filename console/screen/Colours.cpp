/*
 * Stream manipulators that change the console's colours, or clear it, in the middle of output, as
 * in stream << fg_red. Each one flushes the stream first, so what is buffered is written out
 * before the change. The attribute keeps the foreground in its low four bits and the background in
 * its high four. Each colour manipulator replaces only its own half.
 */
#include "screen/Colours.h"

#include "screen/Console.h"
#include "screen/Screen.h"

namespace glent {

namespace {

std::ostream& set_foreground(std::ostream& stream, int colour) {
    stream.flush();
    Console& screen = console();
    // With attribute 0x1F and colour 4, the result is 0x14. A colour number above 15 would change
    // the background bits too.
    screen.set_attribute(static_cast<Attribute>((screen.attribute() & 0xF0) | colour));
    return stream;
}

std::ostream& set_background(std::ostream& stream, int colour) {
    stream.flush();
    Console& screen = console();
    // The colour is shifted into the high four bits and the foreground is kept; colour 1 over
    // attribute 0x0E gives 0x1E.
    screen.set_attribute(static_cast<Attribute>((screen.attribute() & 0x0F) | (colour << 4)));
    return stream;
}

} // namespace

std::ostream& fg_black(std::ostream& stream) {
    return set_foreground(stream, palette::black);
}
std::ostream& fg_blue(std::ostream& stream) {
    return set_foreground(stream, palette::blue);
}
std::ostream& fg_green(std::ostream& stream) {
    return set_foreground(stream, palette::green);
}
std::ostream& fg_cyan(std::ostream& stream) {
    return set_foreground(stream, palette::cyan);
}
std::ostream& fg_red(std::ostream& stream) {
    return set_foreground(stream, palette::red);
}
std::ostream& fg_magenta(std::ostream& stream) {
    return set_foreground(stream, palette::magenta);
}
std::ostream& fg_dark_yellow(std::ostream& stream) {
    return set_foreground(stream, palette::dark_yellow);
}
std::ostream& fg_grey(std::ostream& stream) {
    return set_foreground(stream, palette::grey);
}
std::ostream& fg_light_blue(std::ostream& stream) {
    return set_foreground(stream, palette::light_blue);
}
std::ostream& fg_light_cyan(std::ostream& stream) {
    return set_foreground(stream, palette::light_cyan);
}
std::ostream& fg_light_red(std::ostream& stream) {
    return set_foreground(stream, palette::light_red);
}
std::ostream& fg_white(std::ostream& stream) {
    return set_foreground(stream, palette::white);
}
std::ostream& bg_blue(std::ostream& stream) {
    return set_background(stream, palette::blue);
}
std::ostream& bg_green(std::ostream& stream) {
    return set_background(stream, palette::green);
}
std::ostream& bg_white(std::ostream& stream) {
    return set_background(stream, palette::white);
}

std::ostream& cls(std::ostream& stream) {
    stream.flush();
    clear_screen();
    return stream;
}

std::ostream& clear_line(std::ostream& stream) {
    stream.flush();
    clear_to_end_of_line();
    return stream;
}

} // namespace glent
