#pragma once

namespace media {

// Numbered as the player control the program always read: 1 is stopped (also after the media ended).
enum class PlayState { Undefined = 0, Stopped = 1, Paused = 2, Playing = 3, Transitioning = 9, Ready = 10 };

}  // namespace media
