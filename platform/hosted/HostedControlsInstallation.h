#pragma once
// The hosted controls installed for as long as this object lives: the four classes registered with the COM
// runtime and the manifest "MSChartCtrl.app.manifest" installed as an activation context. As registration-free
// classes, they can be created only while that context is active (else REGDB_E_CLASSNOTREG), so a caller that
// skips the context fails as it would on Windows. The host application keeps one for its lifetime; tests make
// their own, and without one no hosted control exists ("chart library not installed").

#include "platform/win/WinCom.h"

#include <memory>
#include <vector>

class HostedControlsInstallation
{
public:
    // withManifest false registers the classes without installing the manifest's context.
    explicit HostedControlsInstallation(bool withManifest = true);
    ~HostedControlsInstallation();
    HostedControlsInstallation(const HostedControlsInstallation&) = delete;
    HostedControlsInstallation& operator=(const HostedControlsInstallation&) = delete;

private:
    std::vector<std::unique_ptr<Headless::ComClassRegistration>> m_classes;
    bool m_withManifest;
};
