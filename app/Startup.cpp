#include "app/Startup.h"

#include "app/VersionData.h"
#include "frame/Maker.h"
#include "frame/TarnvikBrumaline.h"
#include "calculator/Window1.h"
#include "platform/desktop/Framework.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Lifecycle.h"

void Main_() {
  if (Ref<RuntimeException> pending = RuntimeTakePendingException()) {
    UnhandledException_(pending);
    return;
  }
  Ref<Delegate> lateStartup;
  try {
    {
      Binding helper = BindOf<&CallFunctionWithExceptionHandling_>();
      Ref<Delegate> delegate = RuntimeCreateDelegate(helper.invoker, helper.code, nullptr,
                                                     ExceptionHelperSignature, 0);
      // Only the address passes to the framework.
      RuntimeSetExceptionHelper_(reinterpret_cast<ExceptionHelper>(delegate->FunctionAddress()));
    }
    RuntimeSetVersion(RuntimeVersionBuiltFor);
    EarlyStartup_();

    Binding late = BindOf<&LateStartup_>();
    lateStartup = RuntimeCreateDelegate(late.invoker, late.code, nullptr, LateStartupSignature, 0);
    RunFrameworkInitialization_(reinterpret_cast<void (*)()>(lateStartup->FunctionAddress()));
    lateStartup.Reset();

    RuntimeRun_();
  } catch (const Raised& raised) {
    Ref<RuntimeException> exception = raised.Exception();
    lateStartup.Reset();
    UnhandledException_(exception);
  }
}

void EarlyStartup_() {
  DesktopApplication::SetSupportsHiDPI_(true);
  DesktopApplication::EnableDarkModeSupport_();
  RuntimeInitExternalClasses_();
  InitPluginEntrypoints_();
  InitFileTypes_();
  NewAppInstance_();
  ApplicationAddMenuHandlers_();
  NormalizeLinuxControlSizes_();
}

void InitFileTypes_() {
  // The program registers no file types.
}

void NewAppInstance_() {
  Ref<Object> application = RuntimeNewObject(TarnvikBrumaline::Lookup_());
  Call(*application, TarnvikBrumaline::Slots::Constructor);
  Call(*application, DesktopApplication::Slots::x_SetVersionData_, VersionData::MajorVersion,
       VersionData::MinorVersion, VersionData::BugVersion, VersionData::NonReleaseVersion,
       VersionData::StageCode, Text(Maker::Business), Text(VersionData::Version),
       Text(VersionData::Description));
  Call(*application, DesktopApplication::Slots::SanityCheckWDDM_);
}

void ApplicationAddMenuHandlers_() {
  // The program has no menu bar of its own and registers no menu handlers.
}

void LateStartup_() { MakeDefaultView_(); }

void MakeDefaultView_() {
  // The calculator window is visible from its construction on: its layout
  // table says so. The framework holds it; this reference goes at once.
  Window1();
}
