/*
 * Turns elapsed time into shown values and callbacks. Advance uses up the delay and passes the
 * rest to Seek, which begins the tween on first use, steps through the loops it passes and shows
 * the one it lands in. Finish marks the natural end and End the kill, and both answer whoever
 * awaits the tween through Settle. A callback may kill the tween, so Seek asks Alive again before
 * it goes on.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>

#include "platform/async/Guarded.h"
#include "platform/tween/Tweens.h"

namespace sw::detail {

void TweenCore::Call(const std::function<void()>& callback) {
    if (callback && Alive()) RunGuarded(callback);
}

void TweenCore::Begin() {
    if (started) return;
    started = true;
    Capture();
    // Distance needs the change that Capture has just read, so this comes after it. A distance of
    // 10 at speed 4 gives a duration of 2.5 seconds; a speed of 0 makes the tween instant.
    if (speedBased) {
        const float speed = duration;
        duration = speed > 0 ? Distance() / speed : 0;
        speedBased = false;
    }
    Call(onStart);
}

void TweenCore::Advance(float seconds) {
    if (!playing || complete || killed) return;
    seconds *= timeScale;
    // Written this way round so that a NaN step is turned away along with zero and negative ones.
    if (!(seconds > 0)) return;
    if (delayLeft > 0) {
        delayLeft -= seconds;
        if (delayLeft > 0) return;
        // What overshoots the delay goes into the first loop: with 0.1 left, a step of 0.25 starts
        // it at 0.15.
        seconds = -delayLeft;
        delayLeft = 0;
    }
    Seek(position + seconds);
}

float TweenCore::EasedFraction(int loopIndex, double time) const {
    float fraction = duration > 0 ? static_cast<float>(std::clamp(time / duration, 0.0, 1.0)) : 1.f;
    // Mirrored before easing, so an odd loop retraces the same curve: its 0.25 is eased as 0.75.
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) fraction = 1 - fraction;
    if (ease == Ease::Curve) return curve ? curve->Evaluate(fraction) : fraction;
    return Evaluate(ease, fraction, shape);
}

void TweenCore::ShowAt(int loopIndex, double time) {
    Apply(EasedFraction(loopIndex, time), loopType == LoopType::Incremental ? loopIndex : 0);
}

void TweenCore::Seek(double time) {
    if (killed) return;
    Begin();
    if (!Alive()) return;
    // Read after Begin, because a speed-based tween has no real duration before that.
    const double total = TotalDuration();
    time = std::clamp(time, 0.0, total);

    if (duration <= 0) {
        // Every loop of an instant tween is over as soon as it begins.
        const int last = loops < 0 ? loop : loops - 1;
        while (loop < last) {
            ShowAt(loop, 0);
            Call(onStepComplete);
            if (!Alive()) return;
            ++loop;
            if (loopType != LoopType::Yoyo) BeginLoop();
        }
        ShowAt(loop, 0);
        Call(onUpdate);
        if (loops >= 0 && Alive()) Finish();
        return;
    }

    int target = static_cast<int>(std::min(std::floor(time / duration), 2e9));
    // At the very end the division gives one loop too many: 6 seconds of three 2-second loops
    // gives 3, held to 2, so the last loop is shown at its full length.
    if (loops >= 0) target = std::min(target, loops - 1);
    while (loop < target) {
        // Each loop that is passed is shown at its end, so that its members and callbacks see it finish.
        ShowAt(loop, duration);
        Call(onStepComplete);
        if (!Alive()) return;
        ++loop;
        if (loopType != LoopType::Yoyo) BeginLoop();
    }
    // Only a seek backwards lowers the loop here, and the loops it skips call nothing back.
    loop = std::min(loop, target);
    position = time;
    ShowAt(loop, time - static_cast<double>(loop) * duration);
    Call(onUpdate);
    if (!Alive()) return;
    if (loops >= 0 && time >= total) {
        Finish();
    } else {
        complete = false;
    }
}

void TweenCore::SeekFromParent(double time) {
    const double inside = time - delay;
    if (inside < 0) {
        // A sequence that goes back past a member's start puts it back at its start.
        if (started && (position > 0 || loop > 0 || complete)) {
            position = 0;
            loop = 0;
            complete = false;
            ShowAt(0, 0);
            BeginLoop();
        }
        return;
    }
    Seek(inside);
}

void TweenCore::Finish() {
    complete = true;
    // Already marked complete, so a Kill(true) from this callback does not finish it a second
    // time.
    Call(onStepComplete);
    Settle(true);
    Call(onComplete);
    if (autoKill && !parent && !killed) End();
}

void TweenCore::End() {
    killed = true;
    playing = false;
    Settle(false);
    // Call would refuse, as the tween now counts as killed, so the guards are asked directly.
    if (onKill && targetGuard.Alive() && ownerGuard.Alive()) RunGuarded(onKill);
    MembersKilled();
}

void TweenCore::Kill(bool completeFirst) {
    if (killed) return;
    if (completeFirst && !complete && Alive()) {
        delayLeft = 0;
        if (loops >= 0) {
            Seek(TotalDuration());
        } else {
            Begin();
            ShowAt(loop, duration);
            complete = true;
            Settle(true);
            Call(onComplete);
        }
        // Finishing may have ended it through autoKill; a second End would repeat onKill.
        if (killed) return;
    }
    End();
}

void TweenCore::Drop() {
    killed = true;
    playing = false;
    Settle(false);
    ForEachMember([](TweenCore& member) { member.Drop(); });
}

void TweenCore::Rewind() {
    if (killed) return;
    delayLeft = delay;
    playing = false;
    complete = false;
    // It stays started, so a replay neither reads the starting values again nor calls onStart.
    if (started) {
        position = 0;
        loop = 0;
        ShowAt(0, 0);
        BeginLoop();
    }
}

void TweenCore::Restart(bool includeDelay) {
    if (killed) return;
    Rewind();
    if (!includeDelay) delayLeft = 0;
    playing = true;
}

void TweenCore::Settle(bool completed) {
    if (!completion) return;
    TaskSource<bool> source = std::move(*completion);
    // Emptied before the result goes out, so that an end is settled once only.
    completion.reset();
    if (module) {
        module->Settle(std::move(source), completed);
    } else {
        source.SetResult(completed);
    }
}

}  // namespace sw::detail
