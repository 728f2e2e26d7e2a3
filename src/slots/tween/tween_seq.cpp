/*
 * Chains steps by handing each one a callback that starts the next. `begin` copies the steps into
 * a new `Pass`, and `run` goes on only while that pass is alive. `ParallelTween` instead counts
 * its steps down, and `TweenSeqGruop` links whole sequences through their completion callbacks.
 */
#include "slots/tween/tween_seq.h"

int TweenSeq::Add(TweenStep step) {
    seqL.emplace(++lastStepNumber_, std::move(step));
    return lastStepNumber_;
}

int TweenSeq::AddTween(std::function<SimpleTweenObject&()> start) {
    return Add([start = std::move(start)](Callback done) { start().AddCompleteCallBack(std::move(done)); });
}

void TweenSeq::Break() {
    pass_.reset();
    seqL.clear();
    complete_ = true;
}

void TweenSeq::begin(bool cycles) {
    complete_ = false;
    // An empty sequence must not cycle, because `run(0)` would call itself without end.
    pass_ = std::make_shared<Pass>(Pass{{}, cycles && !seqL.empty()});
    for (const auto& [number, step] : seqL)
        pass_->steps.push_back(step);
    run(0);
}

void TweenSeq::run(std::size_t index) {
    const std::weak_ptr<Pass> pass = pass_;
    if (index < pass_->steps.size()) {
        // A copy, because the step may break the sequence.
        TweenStep(pass_->steps[index])([this, pass, index] {
            if (!pass.expired())
                run(index + 1);
        });
        return;
    }
    const Callback completed = complCallBack;
    if (pass_->cycles)
        run(0);
    else
        complete_ = true;
    if (completed && !pass.expired())
        completed();
}

void ParallelTween::Start(Callback complete) const {
    // The extra count is given back after the loop, so `complete` runs even with no steps, and not
    // while `seqL` is still being walked.
    const auto left = std::make_shared<std::size_t>(seqL.size() + 1);
    const Callback ended = [left, complete = std::move(complete)] {
        if (--*left == 0 && complete)
            complete();
    };
    for (const TweenStep& step : seqL)
        step(ended);
    ended();
}

void TweenSeqGruop::Start() {
    if (tSqL.empty())
        return;
    for (std::size_t i = 0; i + 1 < tSqL.size(); ++i)
        tSqL[i]->OnComplete([next = tSqL[i + 1]] { next->Start(); });
    tSqL.back()->OnComplete([this] {
        if (complCallBack)
            complCallBack();
    });
    tSqL.front()->Start();
}
