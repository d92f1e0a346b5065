#pragma once
// The gate editor's queue-parameters page (the IN and OUT queue settings) and its delay page (a side's entity
// delays, the association list placed over a hidden group box).

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_GATE_QUEUE_PARAMETERS = 5303;
constexpr UINT IDD_GATE_DELAYS = 5147;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_GATE_QUEUE_IN_DIRECTION = 5304;
constexpr int IDC_GATE_QUEUE_IN_RIGIDITY = 5305;
constexpr int IDC_GATE_QUEUE_IN_ALIGNMENT = 5306;
constexpr int IDC_GATE_QUEUE_IN_PROXIMITY = 5307;
constexpr int IDC_GATE_QUEUE_IN_VISIBILITY = 5308;
constexpr int IDC_GATE_QUEUE_OUT_DIRECTION = 5309;
constexpr int IDC_GATE_QUEUE_OUT_RIGIDITY = 5310;
constexpr int IDC_GATE_QUEUE_OUT_ALIGNMENT = 5311;
constexpr int IDC_GATE_QUEUE_OUT_PROXIMITY = 5312;
constexpr int IDC_GATE_QUEUE_OUT_VISIBILITY = 5313;
// The labels and group boxes of each half, which follow the half's enable flag.
constexpr int IDC_GATE_QUEUE_IN_OPTIONS = 5314;
constexpr int IDC_GATE_QUEUE_OUT_OPTIONS = 5315;
constexpr int IDC_GATE_QUEUE_IN_SETTINGS = 5316;
constexpr int IDC_GATE_QUEUE_IN_DIRECTION_LABEL = 5317;
constexpr int IDC_GATE_QUEUE_IN_RIGIDITY_LABEL = 5318;
constexpr int IDC_GATE_QUEUE_IN_RIGIDITY_RANGE = 5319;
constexpr int IDC_GATE_QUEUE_IN_DEGREES = 5320;
constexpr int IDC_GATE_QUEUE_IN_ALIGNMENT_LABEL = 5321;
constexpr int IDC_GATE_QUEUE_IN_PROXIMITY_LABEL = 5322;
constexpr int IDC_GATE_QUEUE_IN_ALIGNMENT_RANGE = 5323;
constexpr int IDC_GATE_QUEUE_IN_PROXIMITY_RANGE = 5324;
constexpr int IDC_GATE_QUEUE_IN_JOINING = 5325;
constexpr int IDC_GATE_QUEUE_OUT_SETTINGS = 5326;
constexpr int IDC_GATE_QUEUE_OUT_DIRECTION_LABEL = 5327;
constexpr int IDC_GATE_QUEUE_OUT_RIGIDITY_LABEL = 5328;
constexpr int IDC_GATE_QUEUE_OUT_RIGIDITY_RANGE = 5329;
constexpr int IDC_GATE_QUEUE_OUT_DEGREES = 5330;
constexpr int IDC_GATE_QUEUE_OUT_ALIGNMENT_LABEL = 5331;
constexpr int IDC_GATE_QUEUE_OUT_PROXIMITY_LABEL = 5332;
constexpr int IDC_GATE_QUEUE_OUT_ALIGNMENT_RANGE = 5333;
constexpr int IDC_GATE_QUEUE_OUT_PROXIMITY_RANGE = 5334;
constexpr int IDC_GATE_QUEUE_OUT_JOINING = 5335;
constexpr int IDC_GATE_DELAYS_PLACEHOLDER = 4761;

} // namespace Resources::Control
