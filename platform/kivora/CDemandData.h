#pragma once
// The object database's demand line: what the editors create and copy behind IDemandData.

#include "platform/kivora/IDemandData.h"

class CDemandData : public IDemandData
{
public:
    CDemandData() = default;
    explicit CDemandData(unsigned initialPopulation);

    unsigned GetInitialPopulation() const override;
    void SetInitialPopulation(unsigned population) override;

private:
    unsigned m_initialPopulation = 0;
};
