#pragma once

#include "engine/core/Tracked.h"
#include "framework/locator/ICanGetLocator.h"

namespace radever {

/// One action of the game. The locator makes a single instance of each class at its first send and keeps it, so a
/// command's fields are shared by all senders, also while an earlier send is still running.
class ICommand : public virtual Tracked, public LocatorLink {
 public:
  /// Runs once, before the first Execute.
  virtual void Init() {}
};

/// The base of a command, in one of three forms. Several arguments travel as one struct or tuple.
///
///     AbstractCommand<>                 void Execute()
///     AbstractCommand<Result>           Result Execute()
///     AbstractCommand<Args, Result>     Result Execute(Args)
template <class... ArgsAndResult>
class AbstractCommand;

template <class Result>
class AbstractCommand<Result> : public ICommand {
 public:
  using Form = AbstractCommand;

  virtual Result Execute() = 0;
};

template <>
class AbstractCommand<> : public AbstractCommand<void> {};

template <class Args, class Result>
class AbstractCommand<Args, Result> : public ICommand {
 public:
  using Form = AbstractCommand;
  using Argument = Args;

  virtual Result Execute(Args args) = 0;
};

/// The fourth form: void Execute(Args).
template <class Args>
using AbstractCommandOnlyArgs = AbstractCommand<Args, void>;

}  // namespace radever
