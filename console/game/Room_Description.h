#pragma once

namespace glent {

// Describes the player's room: mode 0 its name only, mode 1 the full description on the first
// visit and the name afterwards, mode 2 always the full description. A dark room without light
// shows only "TOO DARK TO SEE!". A full description lists the loose artefacts, marks the room
// visited and costs a minute.
void describe_room(int mode);

} // namespace glent
