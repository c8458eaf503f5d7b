// Starting the window system by name: every backend is registered the same way, a backend
// brings its own audio output for as long as it runs, and a start that cannot be made answers
// false with its message instead of stopping the program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/av/audio_backend.h"
#include "platform/headless/headless.h"
#include "platform/win/desktop.h"

namespace {

using namespace win;

// Sets an environment variable for one test and puts back what was there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A display that brings an audio output of its own (a fresh silent one, known by its address).
class LoudBackend final : public Backend {
 public:
  explicit LoudBackend(av::AudioBackend** made) : made_(made) {}
  std::string_view Name() const override { return "loud"; }
  bool IsInteractive() const override { return false; }
  void PollEvents() override {}
  bool WaitEvents(uint64_t) override { return false; }
  void Present(const gdi::Surface&) override {}
  std::unique_ptr<av::AudioBackend> MakeAudio() override {
    std::unique_ptr<av::AudioBackend> audio = av::MakeHeadlessAudioBackend();
    *made_ = audio.get();
    return audio;
  }

 private:
  av::AudioBackend** made_;
};

// A display that says when it is torn down.
class TellingBackend final : public Backend {
 public:
  ~TellingBackend() override { std::fputs("display torn down\n", stderr); }
  std::string_view Name() const override { return "telling"; }
  bool IsInteractive() const override { return false; }
  void PollEvents() override {}
  bool WaitEvents(uint64_t) override { return false; }
  void Present(const gdi::Surface&) override {}
};

class BackendRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every test starts on the headless platform the shared reset brings up: these start their own.
    ShutdownPlatform();
    RegisterHeadlessBackend();
    RegisterBackendFactory("loud", [this] { return std::make_unique<LoudBackend>(&made_); });
    RegisterBackendFactory("broken", []() -> std::unique_ptr<Backend> { return nullptr; });
  }
  void TearDown() override {
    ShutdownPlatform();
    av::SetAudioBackend(nullptr);
  }
  // InitPlatform with the given TZ2_BACKEND and TZ2_SCREEN; its messages land in `errors_`.
  bool Init(const char* backend, const char* screen = nullptr) {
    ScopedEnv b("TZ2_BACKEND", backend), s("TZ2_SCREEN", screen);
    testing::internal::CaptureStderr();
    bool ok = InitPlatform();
    errors_ = testing::internal::GetCapturedStderr();
    return ok;
  }

  av::AudioBackend* made_ = nullptr;
  std::string errors_;
};

TEST_F(BackendRegistryTest, TheHeadlessBackendStartsByItsNameLikeAnyOther) {
  ASSERT_TRUE(Init("headless"));
  EXPECT_TRUE(IsPlatformStarted());
  EXPECT_TRUE(GetBackend()->UsesVirtualClock());
  EXPECT_FALSE(GetBackend()->IsInteractive());
  EXPECT_EQ(errors_, "");
}

TEST_F(BackendRegistryTest, ABackendBringsItsAudioUntilThePlatformShutsDown) {
  ASSERT_TRUE(Init("loud"));
  ASSERT_NE(made_, nullptr);
  EXPECT_EQ(&av::CurrentAudioBackend(), made_);
  ShutdownPlatform();
  EXPECT_NE(&av::CurrentAudioBackend(), made_);
  EXPECT_STREQ(av::CurrentAudioBackend().Name(), "headless");
}

TEST_F(BackendRegistryTest, ABackendWithoutAudioLeavesTheAudioOutputAsItIs) {
  av::SetAudioBackend(av::MakeHeadlessAudioBackend());
  av::AudioBackend* before = &av::CurrentAudioBackend();
  ASSERT_TRUE(Init("headless"));
  EXPECT_EQ(&av::CurrentAudioBackend(), before);
  ShutdownPlatform();
  EXPECT_EQ(&av::CurrentAudioBackend(), before);
}

TEST_F(BackendRegistryTest, TheBackendIsTornDownByTheShutdownAndNeverByExitHandlers) {
  EXPECT_EXIT(
      {
        StartPlatform(std::make_unique<TellingBackend>(), true);
        ShutdownPlatform();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), ::testing::HasSubstr("display torn down"));
  EXPECT_EXIT(
      {
        StartPlatform(std::make_unique<TellingBackend>(), true);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), ::testing::Not(::testing::HasSubstr("display torn down")));
}

struct Refusal {
  const char* name;
  const char* backend;
  const char* screen;
  const char* message;
};

class BackendRefusalTest : public BackendRegistryTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(BackendRefusalTest, AStartThatCannotBeMadeAnswersFalseWithItsMessage) {
  const Refusal& r = GetParam();
  EXPECT_FALSE(Init(r.backend, r.screen));
  EXPECT_FALSE(IsPlatformStarted());
  EXPECT_NE(errors_.find(r.message), std::string::npos) << errors_;
}

INSTANTIATE_TEST_SUITE_P(
    Starts, BackendRefusalTest,
    ::testing::Values(
        Refusal{"ScreenNotASize", "headless", "abc", "TZ2_SCREEN='abc' is not a screen size"},
        Refusal{"ScreenTooLarge", "headless", "5000x5000", "TZ2_SCREEN='5000x5000' is not a screen size"},
        Refusal{"ScreenTooSmall", "headless", "300x200", "TZ2_SCREEN='300x200' is not a screen size"},
        Refusal{"ScreenWithATail", "headless", "800x600x", "TZ2_SCREEN='800x600x' is not a screen size"},
        Refusal{"UnknownBackend", "none", nullptr, "backend 'none' is not available (this program has: broken, headless, loud"},
        Refusal{"BackendThatCannotStart", "broken", nullptr, "backend 'broken' could not start"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
