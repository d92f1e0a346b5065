#pragma once
// What the extension-module test knows of the module it loads: the names of what the module brings along.

#include "platform/win/WinTypes.h"

namespace TestModule {

constexpr const char* ClassName = "CTestModuleObject";
constexpr UINT DialogTemplate = 65230;
// The window class the module registers as it loads, under its own handle.
constexpr const char* WindowClass = "TestModuleWindow";
// Control classes the framework registers for the module: one announced as it loads, one registered later, as a
// control's constructor does, by extern "C" BOOL TestModuleRegisterControl().
constexpr const char* AnnouncedControlClass = "TestModuleAnnouncedControl";
constexpr const char* ControlClass = "TestModuleControl";
constexpr const char* RegisterControlFunction = "TestModuleRegisterControl";
// extern "C" HINSTANCE TestModuleInstance(): the handle the module's entry point was given.
constexpr const char* InstanceFunction = "TestModuleInstance";

} // namespace TestModule
