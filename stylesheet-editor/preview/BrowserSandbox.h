#pragma once
// The browser's sandbox keeps web content away from the rest of the system. Chromium
// refuses to start it for the root user, and the preview would then stay empty; for root,
// and only for root, the sandbox is switched off before the first browser is made.

namespace ostinel {

// Whether the sandbox has to be switched off for a process of this effective user.
constexpr bool browserSandboxMustBeOff(unsigned effectiveUserId)
{
    return effectiveUserId == 0;
}

// Switches the sandbox off when this process runs as root; for every other user it stays
// on. Must run before the first browser (or browser profile) of the process is made.
void prepareBrowserSandbox();

} // namespace ostinel
