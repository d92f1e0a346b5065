#pragma once
// How a graph or a data source accumulates an analysis's values over the run.

enum AccumulationType
{
    e_accumulationInstantaneous = 0,
    e_accumulationCumulative = 1,
    e_accumulationAveraged = 2,
};
