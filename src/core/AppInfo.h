#pragma once

/// The constants that identify the game and fix its stage.
namespace kuorimo::AppInfo {

inline constexpr int appID = 159;
inline constexpr const char* appName = "ソルベイユ - クオリモ";
inline constexpr const char* appPrefix = "kuo";
inline constexpr const char* scheme = "zk-kuo";
inline constexpr int stageWidth = 640;
inline constexpr int stageHeight = 1120;
inline constexpr int displayHeightMax = 1270;
inline constexpr int rebootMinutes = 15;

}  // namespace kuorimo::AppInfo
