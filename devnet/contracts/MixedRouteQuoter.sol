// SPDX-License-Identifier: MIT
pragma solidity 0.8.27;

interface IPathQuoter {
    function quoteExactInput(bytes memory path, uint256 amountIn)
        external
        returns (
            uint256 amountOut,
            uint160[] memory v3SqrtPriceX96AfterList,
            uint32[] memory v3InitializedTicksCrossedList,
            uint256 v3SwapGasEstimate
        );
}

/// Quotes a route that mixes classic pairs and concentrated pools, taking one
/// pool-kind flag per hop (0 concentrated, 1 classic) next to the path. The
/// underlying quoter tells the kinds apart by the path's fee field alone, so
/// the flags are checked against it: a caller that disagrees with its own
/// path gets an error rather than a quote for another route.
contract MixedRouteQuoter {
    /// Fee field that marks a classic-pair hop in a mixed path.
    uint24 public constant CLASSIC_HOP_FEE = 8388608;
    uint256 private constant ADDRESS_SIZE = 20;
    uint256 private constant HOP_SIZE = 23;

    IPathQuoter public immutable pathQuoter;

    error MalformedPath();
    error FlagCountMismatch(uint256 hops, uint256 flags);
    error UnsupportedPoolKind(uint256 hop, uint256 flag);
    error FlagDisagreesWithPath(uint256 hop, uint256 flag, uint24 fee);

    constructor(IPathQuoter pathQuoter_) {
        pathQuoter = pathQuoter_;
    }

    function quoteExactInput(bytes memory path, uint256[] memory flags, uint256 amountIn)
        external
        returns (
            uint256 amountOut,
            uint160[] memory v3SqrtPriceX96AfterList,
            uint32[] memory v3InitializedTicksCrossedList,
            uint256 v3SwapGasEstimate
        )
    {
        if (path.length < ADDRESS_SIZE + HOP_SIZE || (path.length - ADDRESS_SIZE) % HOP_SIZE != 0) {
            revert MalformedPath();
        }
        uint256 hops = (path.length - ADDRESS_SIZE) / HOP_SIZE;
        if (flags.length != hops) revert FlagCountMismatch(hops, flags.length);
        for (uint256 i = 0; i < hops; i++) {
            uint24 fee = _feeAt(path, ADDRESS_SIZE + i * HOP_SIZE);
            if (flags[i] > 1) revert UnsupportedPoolKind(i, flags[i]);
            if ((flags[i] == 1) != (fee == CLASSIC_HOP_FEE)) revert FlagDisagreesWithPath(i, flags[i], fee);
        }
        return pathQuoter.quoteExactInput(path, amountIn);
    }

    function _feeAt(bytes memory path, uint256 offset) private pure returns (uint24) {
        return (uint24(uint8(path[offset])) << 16) | (uint24(uint8(path[offset + 1])) << 8) | uint24(uint8(path[offset + 2]));
    }
}
