/*
 * Jobs gather in `queued_` until Phase::Flush hands them all to one background batch, and
 * Phase::Answers reports them once it is done. Only one batch is out at a time, so later jobs wait
 * for the next.
 */
#include "services/FileWorker.h"

#include "engine/platform/Preferences.h"

namespace services {

namespace {

std::string ErrorOf(std::future<void>& outcome) {
  try {
    outcome.get();
    return {};
  } catch (const std::exception& error) {
    return error.what();
  }
}

}  // namespace

void FileWorker::Job::operator()() {
  try {
    // An exception goes into the promise, so one failed job does not stop those after it.
    work();
    done.set_value();
  } catch (...) {
    done.set_exception(std::current_exception());
  }
}

FileWorker::~FileWorker() {
  batch_.reset();
  for (auto& job : queued_) job();
}

void FileWorker::Post(Component* owner, std::function<void()> job, Callback onDone) {
  FileWorker& self = Use<FileWorker>();
  Job& queued = self.queued_.emplace_back(Job{.work = std::move(job)});
  // Waiters stand in the order of their jobs. If two jobs are posted while a batch of three runs,
  // the batch's count of 3 takes just the first three of five waiters.
  self.waiters_.push_back({queued.done.get_future(), owner, std::move(onDone)});
}

void FileWorker::Run(Phase phase) {
  if (phase == Phase::Answers && batch_ && batch_->IsDone()) {
    ReportFinished(std::exchange(batch_, std::nullopt)->Take());
  }
  if (phase == Phase::Flush && !batch_ && !queued_.empty()) StartBatch();
}

void FileWorker::StartBatch() {
  // Asked as each job begins, since the folder may go while the batch waits or runs: whatever is there then is
  // someone else's.
  for (auto& job : queued_) {
    job.work = [work = std::move(job.work)] {
      if (!Preferences::HoldsFolder()) {
        throw std::runtime_error("the data folder was removed or replaced, so nothing is written there");
      }
      work();
    };
  }
  batch_.emplace([jobs = std::exchange(queued_, {})]() mutable {
    for (auto& job : jobs) job();
    return jobs.size();
  });
}

void FileWorker::ReportFinished(std::size_t count) {
  for (; count > 0; --count) {
    // Taken off the queue before the call, because onDone may itself Post and add a waiter.
    Waiter waiter = std::move(waiters_.front());
    waiters_.pop_front();
    if (waiter.owner) waiter.owner->Guarded([&] { waiter.onDone(ErrorOf(waiter.outcome)); });
  }
}

}  // namespace services
