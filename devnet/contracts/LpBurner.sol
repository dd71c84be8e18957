// SPDX-License-Identifier: MIT
pragma solidity 0.8.27;

import {IERC20Minimal, SafeTransfer} from "./IERC20Minimal.sol";

interface IPairFactory {
    function getPair(address tokenA, address tokenB) external view returns (address);
}

interface IPair is IERC20Minimal {
    function burn(address to) external returns (uint256 amount0, uint256 amount1);
}

interface IPairRouter {
    function swapExactTokensForTokens(
        uint256 amountIn,
        uint256 amountOutMin,
        address[] calldata path,
        address to,
        uint256 deadline
    ) external returns (uint256[] memory amounts);
}

/// Buy-and-burn program of one pair factory: turns the LP tokens it holds
/// back into their two tokens, swaps those into the program token through
/// the factory's own pairs and sends the program token to the dead address.
/// Anyone may trigger a conversion; nothing ever leaves except to be burned.
contract LpBurner {
    using SafeTransfer for IERC20Minimal;

    address public constant DEAD = 0x000000000000000000000000000000000000dEaD;

    IPairFactory public immutable factory;
    IPairRouter public immutable router;
    address public immutable programToken;
    address public immutable wrappedNative;

    event Converted(address indexed pair, uint256 liquidity, uint256 burned);
    /// A token with no route to the program token stays here for later.
    event Kept(address indexed token, uint256 amount);

    error LengthMismatch();
    error PairNotFound(address tokenA, address tokenB);

    constructor(IPairFactory factory_, IPairRouter router_, address programToken_, address wrappedNative_) {
        factory = factory_;
        router = router_;
        programToken = programToken_;
        wrappedNative = wrappedNative_;
    }

    function convertLps(address[] calldata tokens0, address[] calldata tokens1) external {
        if (tokens0.length != tokens1.length) revert LengthMismatch();
        for (uint256 i = 0; i < tokens0.length; i++) {
            _convert(tokens0[i], tokens1[i]);
        }
    }

    function _convert(address token0, address token1) private {
        address pair = factory.getPair(token0, token1);
        if (pair == address(0)) revert PairNotFound(token0, token1);
        uint256 liquidity = IPair(pair).balanceOf(address(this));
        if (liquidity == 0) return;
        IERC20Minimal(pair).safeTransfer(pair, liquidity);
        IPair(pair).burn(address(this));
        _swapToProgramToken(token0);
        _swapToProgramToken(token1);
        uint256 burned = IERC20Minimal(programToken).balanceOf(address(this));
        if (burned != 0) IERC20Minimal(programToken).safeTransfer(DEAD, burned);
        emit Converted(pair, liquidity, burned);
    }

    function _swapToProgramToken(address token) private {
        if (token == programToken) return;
        uint256 amount = IERC20Minimal(token).balanceOf(address(this));
        if (amount == 0) return;
        address[] memory path = _pathToProgramToken(token);
        if (path.length == 0) {
            emit Kept(token, amount);
            return;
        }
        IERC20Minimal(token).safeApprove(address(router), amount);
        // A pair too thin to give any output keeps the token instead of
        // failing the conversion of the other pairs in the same call.
        try router.swapExactTokensForTokens(amount, 1, path, address(this), block.timestamp) {}
        catch {
            IERC20Minimal(token).safeApprove(address(router), 0);
            emit Kept(token, amount);
        }
    }

    function _pathToProgramToken(address token) private view returns (address[] memory path) {
        if (factory.getPair(token, programToken) != address(0)) {
            path = new address[](2);
            (path[0], path[1]) = (token, programToken);
        } else if (
            token != wrappedNative && factory.getPair(token, wrappedNative) != address(0)
                && factory.getPair(wrappedNative, programToken) != address(0)
        ) {
            path = new address[](3);
            (path[0], path[1], path[2]) = (token, wrappedNative, programToken);
        }
    }
}
