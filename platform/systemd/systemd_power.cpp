// logind's CanPowerOff and PowerOff over sd-bus. Nothing here goes through a shell.
#include "platform/systemd/systemd_power.h"

#include <cstring>
#include <memory>

#include <systemd/sd-bus.h>

namespace arv::systemd {

namespace {

constexpr const char* kService = "org.freedesktop.login1";
constexpr const char* kObject = "/org/freedesktop/login1";
constexpr const char* kManager = "org.freedesktop.login1.Manager";

struct BusUnref {
    void operator()(sd_bus* bus) const { sd_bus_unref(bus); }
};
using Bus = std::unique_ptr<sd_bus, BusUnref>;

struct MessageUnref {
    void operator()(sd_bus_message* message) const { sd_bus_message_unref(message); }
};
using Reply = std::unique_ptr<sd_bus_message, MessageUnref>;

// The error's own text, else the system's text for the code.
std::string describe(const sd_bus_error& error, int code) {
    if (error.message != nullptr) {
        return error.message;
    }
    return std::strerror(-code);
}

Bus openSystemBus(std::string& message) {
    sd_bus* bus = nullptr;
    const int result = sd_bus_open_system(&bus);
    if (result < 0) {
        message = std::strerror(-result);
        return nullptr;
    }
    return Bus(bus);
}

} // namespace

bool SystemdPower::enableShutdownPrivilege(PowerFailure& failure) {
    const Bus bus = openSystemBus(failure.message);
    if (!bus) {
        failure.step = PowerStep::FindPrivilege;
        return false;
    }
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* rawReply = nullptr;
    // No arguments are sent; the reply carries one string, owned by `rawReply` once the call
    // returns.
    const int result = sd_bus_call_method(bus.get(), kService, kObject, kManager, "CanPowerOff",
                                          &error, &rawReply, "");
    // Owned at once so the reply is released on every return below; it is null when the call
    // failed.
    const Reply reply(rawReply);
    // From here on any failure is reported against enabling, the bus having been found.
    failure.step = PowerStep::EnablePrivilege;
    if (result < 0) {
        failure.message = describe(error, result);
        // The error holds allocated text, freed once it has been copied into the failure.
        sd_bus_error_free(&error);
        return false;
    }
    const char* answer = nullptr;
    // `answer` points into the reply and lives only as long as `reply`, so it is copied into a
    // string before any return.
    if (sd_bus_message_read(reply.get(), "s", &answer) < 0 || answer == nullptr) {
        failure.message = "no answer from CanPowerOff";
        return false;
    }
    // Only "yes" counts; any other answer, such as "challenge" where authentication would be
    // asked, is passed on in the message.
    if (std::strcmp(answer, "yes") != 0) {
        failure.message = std::string("CanPowerOff: ") + answer;
        return false;
    }
    return true;
}

bool SystemdPower::powerOff(std::string& message) {
    const Bus bus = openSystemBus(message);
    if (!bus) {
        return false;
    }
    sd_bus_error error = SD_BUS_ERROR_NULL;
    // False for logind's interactive flag, so no authentication is asked of the user; a request
    // that would need it fails instead.
    const int interactive = 0;
    const int result = sd_bus_call_method(bus.get(), kService, kObject, kManager, "PowerOff",
                                          &error, nullptr, "b", interactive);
    if (result < 0) {
        message = describe(error, result);
        sd_bus_error_free(&error);
        return false;
    }
    return true;
}

} // namespace arv::systemd
