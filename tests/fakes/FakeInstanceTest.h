#pragma once

#include "InstanceTest.h"

// Answers the previous-instance test as the test sets it (no other instance by default).
class FakeInstanceTest : public InstanceTest
{
public:
    bool PrevInstance() override
    {
        ++m_calls;
        return m_answer;
    }

    void setAnswer(bool anotherInstanceRuns) { m_answer = anotherInstanceRuns; }
    int calls() const { return m_calls; }

private:
    bool m_answer = false;
    int m_calls = 0;
};
