#pragma once

namespace zelvan
{

// Holds a flag true for its lifetime. It leaves the flag false, also when it found it true.
class CAutoFlag
{
public:
    explicit CAutoFlag(bool* flag) : m_flag{flag} { *m_flag = true; }
    ~CAutoFlag() { *m_flag = false; }
    CAutoFlag(const CAutoFlag&) = delete;
    CAutoFlag& operator=(const CAutoFlag&) = delete;

    bool GetValue() const { return *m_flag; }

private:
    bool* m_flag;
};

} // namespace zelvan
