#pragma once
// FANFARO's tune, played while its screen is shown.

namespace travo {

// Plays the march text by text up to its end marker; Esc typed meanwhile stops it after the
// text being played, any other key is thrown away.
void play_fanfaro_tune();

}  // namespace travo
