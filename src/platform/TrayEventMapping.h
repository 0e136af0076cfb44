#pragma once

#include <cstdint>
#include <vector>

// The mouse messages beyond the six the program names, so every button reaches the window.
constexpr uint32_t WM_RBUTTONDBLCLK = 518;
constexpr uint32_t WM_MBUTTONDOWN = 519;
constexpr uint32_t WM_MBUTTONUP = 520;
constexpr uint32_t WM_MBUTTONDBLCLK = 521;

// A pointer event over the icon that we dock in an XEmbed tray ourselves.
enum class TrayPointerAction { Enter, Move, Press, Release, DoubleClick };
enum class TrayPointerButton { None, Left, Right, Middle, Other };

// The mouse message for a pointer event over the docked icon, 0 when there is none.
uint32_t dockedIconMessage(TrayPointerAction action, TrayPointerButton button);

// What a StatusNotifier tray reports of a click on the icon.
enum class TrayActivation { Unknown, Context, DoubleClick, Trigger, MiddleClick };

// The mouse messages that stand for an activation, in the order they are delivered.
std::vector<uint32_t> activationMessages(TrayActivation activation);
