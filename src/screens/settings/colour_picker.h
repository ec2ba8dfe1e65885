#pragma once
// A grid of the 128 attributes 0-127 at the cursor position.

namespace travo {

enum class PickStatus { Picked = 0, Cancelled = 2 };

// Opens on `attribute` (bits 0-6). Enter: Picked, with `attribute` the one chosen; Esc: Cancelled,
// `attribute` unchanged. The grid is left on the screen for the caller to draw over.
PickStatus colour_picker(int& attribute, int frame_attr);

// Where a move key takes the highlighted attribute; other keys leave it.
int picker_move(int attribute, int key_code);

}  // namespace travo
