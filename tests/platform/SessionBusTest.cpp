// Where the session names no message bus and keeps none in the user's
// runtime folder, the program tells the bus library that there is none
// rather than let it start one; a bus the session has is left alone.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/core/SessionBus.h"

namespace {

// Sets or clears a variable for the test and puts it back afterwards.
class Variable {
 public:
  Variable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  ~Variable() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A listening socket named "bus" in `folder`, as a user session keeps it.
int MakeBusSocket(const std::string& folder) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = folder + "/bus";
  path.copy(address.sun_path, sizeof address.sun_path - 1);
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return -1;
  return fd;
}

TEST(SessionBus, OnlyASessionWithoutABusIsToldThereIsNone) {
  QTemporaryDir withBus, withoutBus;
  const int socket = MakeBusSocket(withBus.path().toStdString());
  ASSERT_GE(socket, 0);
  struct Case {
    const char* label;
    std::optional<std::string> address;
    std::optional<std::string> runtime;
    std::string after;
  };
  const Case cases[] = {
      {"an address named", "unix:path=/run/user/1000/bus", withoutBus.path().toStdString(),
       "unix:path=/run/user/1000/bus"},
      {"a bus in the runtime folder", std::nullopt, withBus.path().toStdString(), "(none)"},
      {"no bus in the runtime folder", std::nullopt, withoutBus.path().toStdString(), "disabled:"},
      {"no runtime folder", std::nullopt, std::nullopt, "disabled:"},
      {"an empty address", std::string(), std::nullopt, "disabled:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Variable address("DBUS_SESSION_BUS_ADDRESS", c.address);
    const Variable runtime("XDG_RUNTIME_DIR", c.runtime);
    platform::NoAutolaunchedSessionBus();
    const char* now = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_EQ(now ? std::string(now) : std::string("(none)"), c.after);
  }
  ::close(socket);
}

}  // namespace
