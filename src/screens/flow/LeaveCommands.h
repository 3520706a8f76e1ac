#pragma once

#include "engine/task/Task.h"
#include "framework/locator/Command.h"

// The ways out of a level other than winning it.
namespace radever {

class NumberedLevel;
enum class PanelWhere;

/// Ends the running level as lost and forgets its save. The board stays, so that a shuffle can still rescue it.
class CmdLose final : public AbstractCommand<Task<>> {
 public:
  Task<> Execute() override;

 private:
  void ReportDeath() const;
};

enum class RestartFrom { Menu, Lose };

/// Gives the running level up, with an interstitial if one is due, and deals it again. The tutorial has no restart.
class CmdRestart final : public AbstractCommandOnlyArgs<RestartFrom> {
 public:
  void Execute(RestartFrom from) override;

 private:
  static void RestartNumbered(const NumberedLevel& level, PanelWhere where);
  void RestartDaily(PanelWhere where) const;
  void RestartTour(PanelWhere where) const;
};

/// Saves the running game and goes to its mode's home: the calendar, the tour's map or the main menu.
class CmdBackMain final : public AbstractCommand<> {
 public:
  void Execute() override;

 private:
  Task<> ShowHome() const;
};

}  // namespace radever
