#pragma once

#include <string_view>

namespace glent {

// The statue of the sphinx, as the sphinx itself and, once it has turned to stone, the
// artefact that takes its place describe it.
inline constexpr std::string_view sphinx_examine_text =
    "It is a statue of a Greek sphinx, with the body of a lion, the head and breasts of a woman "
    "and the wings of an eagle. It is beautifully made and very lifelike.";

} // namespace glent
