#pragma once
// Everything a node's coroutine needs to wait: timers, frames, signals, tweens.
#include "engine/core/task.h"
#include "engine/core/tween.h"
