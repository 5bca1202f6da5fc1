// The texts of what this program adds to the main window: the zoom control, the grain
// results line, the overlay and the grain table, as GBK bytes. Each constant carries its
// text in a comment.
#pragma once

#include <string_view>

namespace tessivar::ui::texts {

// The view's controls.
// "-|+|适合|1:1" (the zoom bar's buttons: zoom out, zoom in, fit, 1:1)
inline constexpr std::string_view kZoomBarLabels = "-|+|\xCA\xCA\xBA\xCF|1:1";
// "标注"
inline constexpr std::string_view kOverlaySwitch = "\xB1\xEA\xD7\xA2";
// "颗粒表"
inline constexpr std::string_view kButtonGrainTable = "\xBF\xC5\xC1\xA3\xB1\xED";

// The sample line of the grain-by-grain analysis; the figures go between the pieces.
// "米粒 "
inline constexpr std::string_view kSampleGrains = "\xC3\xD7\xC1\xA3 ";
// "，垩白粒 "
inline constexpr std::string_view kSampleChalkyGrains = "\xA3\xAC\xDB\xD1\xB0\xD7\xC1\xA3 ";
// "，垩白粒率 "
inline constexpr std::string_view kSampleRate = "\xA3\xAC\xDB\xD1\xB0\xD7\xC1\xA3\xC2\xCA ";
// "，垩白大小 "
inline constexpr std::string_view kSampleSize = "\xA3\xAC\xDB\xD1\xB0\xD7\xB4\xF3\xD0\xA1 ";
// "，垩白度 "
inline constexpr std::string_view kSampleDegree = "\xA3\xAC\xDB\xD1\xB0\xD7\xB6\xC8 ";
// "无" (a figure without grains to divide by)
inline constexpr std::string_view kSampleNone = "\xCE\xDE";
// "；未计入 "
inline constexpr std::string_view kSampleLeftOut = "\xA3\xBB\xCE\xB4\xBC\xC6\xC8\xEB ";
// " 个："
inline constexpr std::string_view kSampleLeftOutUnit = " \xB8\xF6\xA3\xBA";
// "边缘 "
inline constexpr std::string_view kSampleEdge = "\xB1\xDF\xD4\xB5 ";
// "碎屑 "
inline constexpr std::string_view kSampleSpecks = "\xCB\xE9\xD0\xBC ";
// "粘连 "
inline constexpr std::string_view kSampleClusters = "\xD5\xB3\xC1\xAC ";
// "，"
inline constexpr std::string_view kSampleSeparator = "\xA3\xAC";

// Object statuses, in the overlay and the grain table.
// "米粒" (the report's word too)
inline constexpr std::string_view kStatusGrain = "\xC3\xD7\xC1\xA3";
// "边缘"
inline constexpr std::string_view kStatusEdge = "\xB1\xDF\xD4\xB5";
// "碎屑"
inline constexpr std::string_view kStatusSpeck = "\xCB\xE9\xD0\xBC";
// "粘连"
inline constexpr std::string_view kStatusCluster = "\xD5\xB3\xC1\xAC";
// "粒"
inline constexpr std::string_view kClusterGrainsUnit = "\xC1\xA3";
// "是"
inline constexpr std::string_view kYes = "\xCA\xC7";
// "否"
inline constexpr std::string_view kNo = "\xB7\xF1";

// The grain table window.
// "颗粒表"
inline constexpr std::string_view kGrainTableCaption = "\xBF\xC5\xC1\xA3\xB1\xED";
// "编号"
inline constexpr std::string_view kHeadingNumber = "\xB1\xE0\xBA\xC5";
// "状态"
inline constexpr std::string_view kHeadingStatus = "\xD7\xB4\xCC\xAC";
// "面积(像素)"
inline constexpr std::string_view kHeadingArea = "\xC3\xE6\xBB\xFD(\xCF\xF1\xCB\xD8)";
// "垩白比例(%)"
inline constexpr std::string_view kHeadingChalkShare = "\xDB\xD1\xB0\xD7\xB1\xC8\xC0\xFD(%)";
// "垩白粒"
inline constexpr std::string_view kHeadingChalky = "\xDB\xD1\xB0\xD7\xC1\xA3";
// "长(像素)"
inline constexpr std::string_view kHeadingLength = "\xB3\xA4(\xCF\xF1\xCB\xD8)";
// "宽(像素)"
inline constexpr std::string_view kHeadingWidth = "\xBF\xED(\xCF\xF1\xCB\xD8)";
// "长(mm)"
inline constexpr std::string_view kHeadingLengthMm = "\xB3\xA4(mm)";
// "宽(mm)"
inline constexpr std::string_view kHeadingWidthMm = "\xBF\xED(mm)";
// "导出 CSV..."
inline constexpr std::string_view kButtonExportGrains = "\xB5\xBC\xB3\xF6 CSV...";
// "CSV 文件 (*.csv)|*.csv|"
inline constexpr std::string_view kFilterGrains = "CSV \xCE\xC4\xBC\xFE (*.csv)|*.csv|";
// " 错误！不能保存颗粒表："
inline constexpr std::string_view kMsgCannotSaveGrains =
    " \xB4\xED\xCE\xF3\xA3\xA1\xB2\xBB\xC4\xDC\xB1\xA3\xB4\xE6\xBF\xC5\xC1\xA3\xB1\xED\xA3\xBA";
// "导出 Excel..."
inline constexpr std::string_view kButtonExportWorkbook = "\xB5\xBC\xB3\xF6 Excel...";
// "Excel 工作簿 (*.xlsx)|*.xlsx|"
inline constexpr std::string_view kFilterWorkbook =
    "Excel \xB9\xA4\xD7\xF7\xB2\xBE (*.xlsx)|*.xlsx|";
// " 错误！不能保存工作簿："
inline constexpr std::string_view kMsgCannotSaveWorkbook =
    " \xB4\xED\xCE\xF3\xA3\xA1\xB2\xBB\xC4\xDC\xB1\xA3\xB4\xE6\xB9\xA4\xD7\xF7\xB2\xBE\xA3\xBA";

// "颗粒表已导出到：" (followed by the file's path)
inline constexpr std::string_view kMsgGrainsExported =
    "\xBF\xC5\xC1\xA3\xB1\xED\xD2\xD1\xB5\xBC\xB3\xF6\xB5\xBD\xA3\xBA";
// "工作簿已导出到：" (followed by the file's path)
inline constexpr std::string_view kMsgWorkbookExported =
    "\xB9\xA4\xD7\xF7\xB2\xBE\xD2\xD1\xB5\xBC\xB3\xF6\xB5\xBD\xA3\xBA";
// "警告！内存不足，未能完成逐粒分析。"
inline constexpr std::string_view kMsgGrainsOutOfMemory =
    "\xBE\xAF\xB8\xE6\xA3\xA1\xC4\xDA\xB4\xE6\xB2\xBB\xD7\xE3\xA3\xAC\xCE\xB4\xC4\xDC\xCD\xEA\xB3"
    "\xC9\xD6\xF0\xC1\xA3\xB7\xD6\xCE\xF6\xA1\xA3";

// The question before the window closes on a count that was not saved.
// "结果尚未保存，是否保存？"
inline constexpr std::string_view kAskSaveResult =
    "\xBD\xE1\xB9\xFB\xC9\xD0\xCE\xB4\xB1\xA3\xB4\xE6\xA3\xAC\xCA\xC7\xB7\xF1\xB1\xA3\xB4\xE6\xA3\xBF";

// The status line after a refused pick: the setting that is wrong, the colour taken (%1)
// and the other setting's colour (%2), each as red,green,blue.
// "背景设置错误：取到的颜色 %1 有分量大于 90"
inline constexpr std::string_view kNoteBackgroundTooBright =
    "\xB1\xB3\xBE\xB0\xC9\xE8\xD6\xC3\xB4\xED\xCE\xF3\xA3\xBA\xC8\xA1\xB5\xBD\xB5\xC4\xD1\xD5\xC9\xAB %1 "
    "\xD3\xD0\xB7\xD6\xC1\xBF\xB4\xF3\xD3\xDA 90";
// "背景设置错误：取到的颜色 %1 与垩白颜色 %2 太接近"
inline constexpr std::string_view kNoteBackgroundNearChalk =
    "\xB1\xB3\xBE\xB0\xC9\xE8\xD6\xC3\xB4\xED\xCE\xF3\xA3\xBA\xC8\xA1\xB5\xBD\xB5\xC4\xD1\xD5\xC9\xAB %1 "
    "\xD3\xEB\xDB\xD1\xB0\xD7\xD1\xD5\xC9\xAB %2 \xCC\xAB\xBD\xD3\xBD\xFC";
// "垩白设置错误：取到的颜色 %1 与背景颜色 %2 太接近"
inline constexpr std::string_view kNoteChalkNearBackground =
    "\xDB\xD1\xB0\xD7\xC9\xE8\xD6\xC3\xB4\xED\xCE\xF3\xA3\xBA\xC8\xA1\xB5\xBD\xB5\xC4\xD1\xD5\xC9\xAB %1 "
    "\xD3\xEB\xB1\xB3\xBE\xB0\xD1\xD5\xC9\xAB %2 \xCC\xAB\xBD\xD3\xBD\xFC";
// "背景设置错误：背景颜色 %2 有分量大于 90，未采用取到的颜色 %1"
inline constexpr std::string_view kNoteChalkBackgroundTooBright =
    "\xB1\xB3\xBE\xB0\xC9\xE8\xD6\xC3\xB4\xED\xCE\xF3\xA3\xBA\xB1\xB3\xBE\xB0\xD1\xD5\xC9\xAB %2 "
    "\xD3\xD0\xB7\xD6\xC1\xBF\xB4\xF3\xD3\xDA 90\xA3\xAC\xCE\xB4\xB2\xC9\xD3\xC3\xC8\xA1\xB5\xBD\xB5\xC4\xD1"
    "\xD5\xC9\xAB %1";

}  // namespace tessivar::ui::texts
