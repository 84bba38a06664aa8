#pragma once
// Components that declare their hooks at different depths below
// tw::Component, each writing what it hears into a shared journal.
#include <string>
#include <vector>

#include "platform/object.h"

namespace tktest {

using Journal = std::vector<std::string>;

// Declares no hook: everything it hears is Component's own.
class Journaled : public tw::Component {
 public:
  Journaled(Journal& j, std::string n) : journal(j), name(std::move(n)) {}
  Journal& journal;
  std::string name;
  void note(const char* what) { journal.push_back(name + " " + what); }
};

// Declares every hook, out of reach of the engine's view of the type.
class AllHooks : public Journaled {
 public:
  using Journaled::Journaled;

 protected:
  void onCreated() override { note("created"); }
  void onEnabled() override { note("enabled"); }
  void onStarted() override { note("started"); }
  void onUpdate() override {
    if (updates++ == 0) note("updated");
  }
  void onDisabled() override { note("disabled"); }
  void onDestroyed() override { note("destroyed"); }
  void onReused() override {
    note("reused");
    updates = 0;
  }

 private:
  int updates = 0;
};

// Declares none itself: all of them come from the class between it and Component.
class InheritsAllHooks : public AllHooks {
 public:
  using AllHooks::AllHooks;
};

// Below a class that declares none, declares two, where anyone may call them.
class SwitchesOnly : public Journaled {
 public:
  using Journaled::Journaled;
  void onEnabled() override { note("enabled"); }
  void onDisabled() override { note("disabled"); }
};

}  // namespace tktest
