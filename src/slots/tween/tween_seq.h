#pragma once

#include "slots/tween/simple_tween.h"

/// A piece of a show. It is given what to call when it has finished.
using TweenStep = std::function<void(Callback done)>;

/// Steps that run one after the other. The chain ends with this object.
class TweenSeq {
public:
    /// Gives the number by which the step can be removed.
    int Add(TweenStep step);
    /// A step that lasts as long as the tween that `start` makes.
    int AddTween(std::function<SimpleTweenObject&()> start);
    void Remove(int stepNumber) { seqL.erase(stepNumber); }
    void Clear() { seqL.clear(); }

    void Start() { begin(false); }
    /// Repeats until `Break`, so at least one step must take time.
    void StartCycle() { begin(true); }
    /// Drops the steps. One that is running finishes, and nothing follows it.
    void Break();

    /// Runs after every pass.
    void OnComplete(Callback callback) { complCallBack = std::move(callback); }
    bool IsComplete() const { return complete_; }

private:
    struct Pass {
        std::vector<TweenStep> steps;
        bool cycles;
    };

    void begin(bool cycles);
    void run(std::size_t index);

    std::map<int, TweenStep> seqL;
    int lastStepNumber_ = 0;
    Callback complCallBack;
    /// Continuations hold this weakly, which is how a break, a restart and destruction silence them.
    std::shared_ptr<Pass> pass_;
    bool complete_ = false;
};

/// Steps that run together. It need not outlive `Start`.
class ParallelTween {
public:
    void Add(TweenStep step) { seqL.push_back(std::move(step)); }
    void Start(Callback complete) const;

private:
    std::vector<TweenStep> seqL;
};

/// Sequences that run one after the other. They and the group must live until it completes.
class TweenSeqGruop {
public:
    void Add(TweenSeq& sequence) { tSqL.push_back(&sequence); }
    void Start();
    void OnComplete(Callback callback) { complCallBack = std::move(callback); }

private:
    std::vector<TweenSeq*> tSqL;
    Callback complCallBack;
};
