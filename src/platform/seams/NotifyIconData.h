#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr uint32_t NIM_ADD = 0;
constexpr uint32_t NIM_MODIFY = 1;
constexpr uint32_t NIM_DELETE = 2;

constexpr uint32_t NIF_MESSAGE = 1;
constexpr uint32_t NIF_ICON = 2;
constexpr uint32_t NIF_TIP = 4;

constexpr uint32_t WM_MOUSEMOVE = 512;
constexpr uint32_t WM_LBUTTONDOWN = 513;
constexpr uint32_t WM_LBUTTONUP = 514;
constexpr uint32_t WM_LBUTTONDBLCLK = 515;
constexpr uint32_t WM_RBUTTONDOWN = 516;
constexpr uint32_t WM_RBUTTONUP = 517;

// The tray icon record in its first, 88-byte form with an 8-bit character tip.
struct NOTIFYICONDATA
{
    uint32_t cbSize = 88;
    uint32_t hWnd = 0;
    uint32_t uID = 0;
    uint32_t uFlags = 0;
    uint32_t uCallbackMessage = 0;
    uint32_t hIcon = 0;
    std::array<char, 64> szTip {};
};

// The record as the shell reads it: little-endian, no gaps.
std::array<uint8_t, 88> toBytes(const NOTIFYICONDATA &data);

// The tip text: the characters up to the first NUL.
std::string tipText(const NOTIFYICONDATA &data);
