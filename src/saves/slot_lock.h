#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace kisapomo {

// The file in a slot's folder that a program holding the slot keeps locked. It names the
// program and its process, so that a second program can say who has the slot. No reader of
// the slot's saves, archives or histories ever opens it.
inline constexpr const char* kSlotLockFile = "lukko";

// One program's hold on one save slot: while it lives, no other program can write into the
// slot or load it. The system lets go of the lock when the program ends, however it ends, so
// a program that crashed never leaves its slot held.
class SlotLock {
  public:
    SlotLock(int fd, int slot, dev_t device, ino_t inode);
    ~SlotLock();  // closing the file lets go of the lock
    SlotLock(const SlotLock&) = delete;
    SlotLock& operator=(const SlotLock&) = delete;

    int slot() const { return slot_; }
    dev_t device() const { return device_; }
    ino_t inode() const { return inode_; }

  private:
    int fd_;
    int slot_;
    dev_t device_;
    ino_t inode_;
};

// Every part of the program that writes into or loads a slot shares one hold on it.
using SlotClaim = std::shared_ptr<const SlotLock>;

// Takes slot `slot` under `saveRoot` for this program, or hands over the hold this program
// already has on it (the game bound to the slot, a write on the writer's thread). While
// another program holds it, says so, naming that program and its process when its lock
// file tells them, and `claim` stays empty. `createFolder`: a save makes the slot's folder
// first; without it a slot that has no folder is given no hold (there is nothing in it to
// load). A folder where the lock file can be neither made nor opened (a read-only copy) is
// used without a hold: nothing can be written there anyway.
std::optional<std::string> claimSlot(const std::filesystem::path& saveRoot, int slot,
                                     SlotClaim& claim, bool createFolder);

}  // namespace kisapomo
