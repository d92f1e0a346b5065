#pragma once
// The class identifiers of the four hosted controls, as their manifest publishes them, and the manifest whose
// activation context makes them creatable.

#include "platform/win/GUID.h"

constexpr CLSID CLSID_ChartCtrl = GuidFromString("3B4B3C57-AD96-4081-9D00-6425092FA416");
constexpr CLSID CLSID_ChartedDataGridCtrl = GuidFromString("8C5C08FC-084C-40A6-815C-B2960867D8FE");
constexpr CLSID CLSID_DataGridCtrl = GuidFromString("A676DDA3-B176-412A-827F-9235B9555CB2");
constexpr CLSID CLSID_FlowLayoutPanel = GuidFromString("6F4B5F1F-8437-4895-8213-9AD80A66AD40");

constexpr const char* HostedControlsManifest = "MSChartCtrl.app.manifest";
