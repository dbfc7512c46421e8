// The application object of the GUI tests, made before the first test runs.
#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace {

class QtApplication : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "gui_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace

// Qt unloads its platform and style plugins before the leak check runs at exit, so
// what they keep for the process's life is reported from an unknown module that no
// suppression can name. The window tests leave leak checking to the programs
// without a window, which run the same core.
extern "C" int __lsan_is_turned_off() { return 1; }
