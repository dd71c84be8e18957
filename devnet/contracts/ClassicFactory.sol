// SPDX-License-Identifier: MIT
pragma solidity 0.8.27;

import {ClassicPair, VelkorPair, VelkorV1Pair} from "./ClassicPair.sol";

/// Creates the pairs of one kind at addresses anyone can compute:
/// CREATE2 with the salt keccak256(token0 ‖ token1) and the kind's pair code.
abstract contract ClassicFactory {
    address public feeTo;
    address public feeToSetter;

    mapping(address => mapping(address => address)) public getPair;
    address[] public allPairs;

    event PairCreated(address indexed token0, address indexed token1, address pair, uint256);

    constructor(address _feeToSetter) {
        feeToSetter = _feeToSetter;
    }

    /// Creation code of this factory's pair kind; its hash is the pair init-code hash.
    function _pairCreationCode() internal pure virtual returns (bytes memory);

    function pairCodeHash() external pure returns (bytes32) {
        return keccak256(_pairCreationCode());
    }

    function allPairsLength() external view returns (uint256) {
        return allPairs.length;
    }

    function createPair(address tokenA, address tokenB) external returns (address pair) {
        require(tokenA != tokenB, "Velkor: IDENTICAL_ADDRESSES");
        (address token0, address token1) = tokenA < tokenB ? (tokenA, tokenB) : (tokenB, tokenA);
        require(token0 != address(0), "Velkor: ZERO_ADDRESS");
        require(getPair[token0][token1] == address(0), "Velkor: PAIR_EXISTS");
        bytes memory code = _pairCreationCode();
        bytes32 salt = keccak256(abi.encodePacked(token0, token1));
        assembly {
            pair := create2(0, add(code, 32), mload(code), salt)
        }
        require(pair != address(0), "Velkor: CREATE_FAILED");
        ClassicPair(pair).initialize(token0, token1);
        getPair[token0][token1] = pair;
        getPair[token1][token0] = pair;
        allPairs.push(pair);
        emit PairCreated(token0, token1, pair, allPairs.length);
    }

    function setFeeTo(address _feeTo) external {
        require(msg.sender == feeToSetter, "Velkor: FORBIDDEN");
        feeTo = _feeTo;
    }

    function setFeeToSetter(address _feeToSetter) external {
        require(msg.sender == feeToSetter, "Velkor: FORBIDDEN");
        feeToSetter = _feeToSetter;
    }
}

contract VelkorFactory is ClassicFactory {
    constructor(address _feeToSetter) ClassicFactory(_feeToSetter) {}

    function _pairCreationCode() internal pure override returns (bytes memory) {
        return type(VelkorPair).creationCode;
    }
}

contract VelkorV1Factory is ClassicFactory {
    constructor(address _feeToSetter) ClassicFactory(_feeToSetter) {}

    function _pairCreationCode() internal pure override returns (bytes memory) {
        return type(VelkorV1Pair).creationCode;
    }
}
