#pragma once

// Key codes as the editing rules speak of them. The widgets translate the
// toolkit's keys into these before the rules see them; keypad keys have their
// own codes, apart from the main keyboard's.
namespace niv::vk {

constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int Key0 = 48;  // main keyboard digits: 48 + d
constexpr int Numpad0 = 96; // keypad digits: 96 + d
constexpr int Subtract = 109;
constexpr int Decimal = 110;
constexpr int F9 = 120;
constexpr int F12 = 123;
constexpr int OemMinus = 189;
constexpr int OemPeriod = 190;

} // namespace niv::vk
