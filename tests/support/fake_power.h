// Stand-ins for the services that reach outside the program: a power service that never
// powers anything off, and a key-chord sender that only records.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/key_chords.h"
#include "platform/power.h"

namespace arv::test {

class FakePower final : public PowerService {
public:
    bool needsPrivilege() override {
        calls.emplace_back("needsPrivilege");
        return privilegeNeeded;
    }
    bool enableShutdownPrivilege(PowerFailure& failure) override {
        calls.emplace_back("enableShutdownPrivilege");
        if (privilegeFailure) {
            failure = *privilegeFailure;
            return false;
        }
        return true;
    }
    bool powerOff(std::string& message) override {
        calls.emplace_back("powerOff");
        if (refusal) {
            message = *refusal;
            return false;
        }
        return true;
    }

    bool privilegeNeeded = true;
    std::optional<PowerFailure> privilegeFailure;
    std::optional<std::string> refusal;
    std::vector<std::string> calls;
};

class RecordingKeyChords final : public KeyChordSender {
public:
    void sendChord(const std::vector<int>& keyCodes) override { chords.push_back(keyCodes); }
    std::vector<std::vector<int>> chords;
};

} // namespace arv::test
