#pragma once

#include <coroutine>
#include <memory>

namespace sw {

// Something waiting to go on once what it waits for has happened: a suspended coroutine or a callback. Running it
// goes on; dropping it unrun abandons the wait and frees whatever only the wait kept.
class Continuation {
public:
    virtual ~Continuation() = default;
    virtual void Run() = 0;
    // False once running it would do nothing, because its routine or owner has gone.
    virtual bool Alive() const { return true; }
};
using ContinuationPtr = std::unique_ptr<Continuation>;

// A continuation that calls a function.
template <class Function>
class CallbackContinuation : public Continuation {
public:
    explicit CallbackContinuation(Function function) : function(std::move(function)) {}
    void Run() override { function(); }

private:
    Function function;
};

template <class Function>
ContinuationPtr MakeContinuation(Function function) {
    return std::make_unique<CallbackContinuation<Function>>(std::move(function));
}

// Every coroutine type of the engine tells how to wait for it through this.
template <class Promise>
ContinuationPtr ContinuationOf(std::coroutine_handle<Promise> handle) {
    return handle.promise().MakeContinuation(handle);
}

}  // namespace sw
