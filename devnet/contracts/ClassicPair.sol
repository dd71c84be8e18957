// SPDX-License-Identifier: MIT
pragma solidity 0.8.27;

interface IClassicFactoryFeeTo {
    function feeTo() external view returns (address);
}

interface IClassicCallee {
    function classicCall(address sender, uint256 amount0, uint256 amount1, bytes calldata data) external;
}

interface IERC20Balance {
    function balanceOf(address owner) external view returns (uint256);
}

/// Constant-product pair of two tokens with its own LP token. The two pair
/// kinds differ only in the swap fee, in the share of fee growth that goes to
/// the protocol when the factory names a recipient, and in the LP token's
/// name; everything the front end derives (addresses, quotes, minted and
/// burned liquidity) follows from those constants.
abstract contract ClassicPair {
    uint256 public constant MINIMUM_LIQUIDITY = 10 ** 3;
    bytes32 public constant PERMIT_TYPEHASH =
        keccak256("Permit(address owner,address spender,uint256 value,uint256 nonce,uint256 deadline)");
    bytes4 private constant TRANSFER_SELECTOR = bytes4(keccak256(bytes("transfer(address,uint256)")));

    uint8 public constant decimals = 18;
    uint256 public totalSupply;
    mapping(address => uint256) public balanceOf;
    mapping(address => mapping(address => uint256)) public allowance;
    mapping(address => uint256) public nonces;

    address public immutable factory;
    address public token0;
    address public token1;

    uint112 private reserve0;
    uint112 private reserve1;
    uint32 private blockTimestampLast;

    uint256 public price0CumulativeLast;
    uint256 public price1CumulativeLast;
    /// reserve0 * reserve1 after the latest liquidity event, while the protocol fee is on.
    uint256 public kLast;

    uint256 private unlocked = 1;

    event Approval(address indexed owner, address indexed spender, uint256 value);
    event Transfer(address indexed from, address indexed to, uint256 value);
    event Mint(address indexed sender, uint256 amount0, uint256 amount1);
    event Burn(address indexed sender, uint256 amount0, uint256 amount1, address indexed to);
    event Swap(
        address indexed sender,
        uint256 amount0In,
        uint256 amount1In,
        uint256 amount0Out,
        uint256 amount1Out,
        address indexed to
    );
    event Sync(uint112 reserve0, uint112 reserve1);

    modifier lock() {
        require(unlocked == 1, "Velkor: LOCKED");
        unlocked = 0;
        _;
        unlocked = 1;
    }

    constructor() {
        factory = msg.sender;
    }

    function name() public pure virtual returns (string memory);
    function symbol() public pure virtual returns (string memory);

    /// Swap fee as a fraction of the input: numerator and denominator.
    function _swapFee() internal pure virtual returns (uint256 numerator, uint256 denominator);

    /// Protocol share of fee growth as a fraction, when the factory names a recipient.
    function _protocolShare() internal pure virtual returns (uint256 numerator, uint256 denominator);

    // The domain is computed on use: the chain id a node presents may change
    // under a running contract (forks), and a stale domain would let
    // signatures cross chains.
    function DOMAIN_SEPARATOR() public view returns (bytes32) {
        return keccak256(
            abi.encode(
                keccak256("EIP712Domain(string name,string version,uint256 chainId,address verifyingContract)"),
                keccak256(bytes(name())),
                keccak256(bytes("1")),
                block.chainid,
                address(this)
            )
        );
    }

    function getReserves() public view returns (uint112 _reserve0, uint112 _reserve1, uint32 _blockTimestampLast) {
        return (reserve0, reserve1, blockTimestampLast);
    }

    function initialize(address _token0, address _token1) external {
        require(msg.sender == factory, "Velkor: FORBIDDEN");
        token0 = _token0;
        token1 = _token1;
    }

    // ---- LP token

    function _mint(address to, uint256 value) private {
        totalSupply += value;
        balanceOf[to] += value;
        emit Transfer(address(0), to, value);
    }

    function _burn(address from, uint256 value) private {
        balanceOf[from] -= value;
        totalSupply -= value;
        emit Transfer(from, address(0), value);
    }

    function _transfer(address from, address to, uint256 value) private {
        balanceOf[from] -= value;
        balanceOf[to] += value;
        emit Transfer(from, to, value);
    }

    function approve(address spender, uint256 value) external returns (bool) {
        allowance[msg.sender][spender] = value;
        emit Approval(msg.sender, spender, value);
        return true;
    }

    function transfer(address to, uint256 value) external returns (bool) {
        _transfer(msg.sender, to, value);
        return true;
    }

    function transferFrom(address from, address to, uint256 value) external returns (bool) {
        uint256 allowed = allowance[from][msg.sender];
        if (allowed != type(uint256).max) allowance[from][msg.sender] = allowed - value;
        _transfer(from, to, value);
        return true;
    }

    function permit(address owner, address spender, uint256 value, uint256 deadline, uint8 v, bytes32 r, bytes32 s)
        external
    {
        require(deadline >= block.timestamp, "Velkor: EXPIRED");
        bytes32 digest = keccak256(
            abi.encodePacked(
                "\x19\x01",
                DOMAIN_SEPARATOR(),
                keccak256(abi.encode(PERMIT_TYPEHASH, owner, spender, value, nonces[owner]++, deadline))
            )
        );
        address recovered = ecrecover(digest, v, r, s);
        require(recovered != address(0) && recovered == owner, "Velkor: INVALID_SIGNATURE");
        allowance[owner][spender] = value;
        emit Approval(owner, spender, value);
    }

    // ---- pool

    function _safeTransfer(address token, address to, uint256 value) private {
        (bool success, bytes memory data) = token.call(abi.encodeWithSelector(TRANSFER_SELECTOR, to, value));
        require(success && (data.length == 0 || abi.decode(data, (bool))), "Velkor: TRANSFER_FAILED");
    }

    function _update(uint256 balance0, uint256 balance1, uint112 _reserve0, uint112 _reserve1) private {
        require(balance0 <= type(uint112).max && balance1 <= type(uint112).max, "Velkor: OVERFLOW");
        uint32 blockTimestamp = uint32(block.timestamp % 2 ** 32);
        unchecked {
            // Wrapping is intended: readers take differences of the accumulators.
            uint32 timeElapsed = blockTimestamp - blockTimestampLast;
            if (timeElapsed > 0 && _reserve0 != 0 && _reserve1 != 0) {
                price0CumulativeLast += ((uint256(_reserve1) << 112) / _reserve0) * timeElapsed;
                price1CumulativeLast += ((uint256(_reserve0) << 112) / _reserve1) * timeElapsed;
            }
        }
        reserve0 = uint112(balance0);
        reserve1 = uint112(balance1);
        blockTimestampLast = blockTimestamp;
        emit Sync(reserve0, reserve1);
    }

    /// Mints the protocol's share of the fee growth since the last liquidity
    /// event, as LP tokens to the factory's recipient.
    function _mintFee(uint112 _reserve0, uint112 _reserve1) private returns (bool feeOn) {
        address feeTo = IClassicFactoryFeeTo(factory).feeTo();
        feeOn = feeTo != address(0);
        uint256 _kLast = kLast;
        if (feeOn) {
            if (_kLast != 0) {
                uint256 rootK = _sqrt(uint256(_reserve0) * _reserve1);
                uint256 rootKLast = _sqrt(_kLast);
                if (rootK > rootKLast) {
                    (uint256 share, uint256 whole) = _protocolShare();
                    // share/whole of the growth of sqrt(k), paid in new LP tokens.
                    uint256 numerator = totalSupply * (rootK - rootKLast) * share;
                    uint256 denominator = rootK * (whole - share) + rootKLast * share;
                    uint256 liquidity = numerator / denominator;
                    if (liquidity > 0) _mint(feeTo, liquidity);
                }
            }
        } else if (_kLast != 0) {
            kLast = 0;
        }
    }

    function mint(address to) external lock returns (uint256 liquidity) {
        (uint112 _reserve0, uint112 _reserve1,) = getReserves();
        uint256 balance0 = IERC20Balance(token0).balanceOf(address(this));
        uint256 balance1 = IERC20Balance(token1).balanceOf(address(this));
        uint256 amount0 = balance0 - _reserve0;
        uint256 amount1 = balance1 - _reserve1;

        bool feeOn = _mintFee(_reserve0, _reserve1);
        uint256 _totalSupply = totalSupply;
        if (_totalSupply == 0) {
            liquidity = _sqrt(amount0 * amount1);
            require(liquidity > MINIMUM_LIQUIDITY, "Velkor: INSUFFICIENT_LIQUIDITY_MINTED");
            liquidity -= MINIMUM_LIQUIDITY;
            // The first MINIMUM_LIQUIDITY units are locked for good, so the
            // supply can never return to zero and reset the price.
            _mint(address(0), MINIMUM_LIQUIDITY);
        } else {
            liquidity = _min((amount0 * _totalSupply) / _reserve0, (amount1 * _totalSupply) / _reserve1);
            require(liquidity > 0, "Velkor: INSUFFICIENT_LIQUIDITY_MINTED");
        }
        _mint(to, liquidity);

        _update(balance0, balance1, _reserve0, _reserve1);
        if (feeOn) kLast = uint256(reserve0) * reserve1;
        emit Mint(msg.sender, amount0, amount1);
    }

    function burn(address to) external lock returns (uint256 amount0, uint256 amount1) {
        (uint112 _reserve0, uint112 _reserve1,) = getReserves();
        address _token0 = token0;
        address _token1 = token1;
        uint256 balance0 = IERC20Balance(_token0).balanceOf(address(this));
        uint256 balance1 = IERC20Balance(_token1).balanceOf(address(this));
        uint256 liquidity = balanceOf[address(this)];

        bool feeOn = _mintFee(_reserve0, _reserve1);
        uint256 _totalSupply = totalSupply;
        amount0 = (liquidity * balance0) / _totalSupply;
        amount1 = (liquidity * balance1) / _totalSupply;
        require(amount0 > 0 && amount1 > 0, "Velkor: INSUFFICIENT_LIQUIDITY_BURNED");
        _burn(address(this), liquidity);
        _safeTransfer(_token0, to, amount0);
        _safeTransfer(_token1, to, amount1);
        balance0 = IERC20Balance(_token0).balanceOf(address(this));
        balance1 = IERC20Balance(_token1).balanceOf(address(this));

        _update(balance0, balance1, _reserve0, _reserve1);
        if (feeOn) kLast = uint256(reserve0) * reserve1;
        emit Burn(msg.sender, amount0, amount1, to);
    }

    function swap(uint256 amount0Out, uint256 amount1Out, address to, bytes calldata data) external lock {
        require(amount0Out > 0 || amount1Out > 0, "Velkor: INSUFFICIENT_OUTPUT_AMOUNT");
        (uint112 _reserve0, uint112 _reserve1,) = getReserves();
        require(amount0Out < _reserve0 && amount1Out < _reserve1, "Velkor: INSUFFICIENT_LIQUIDITY");

        uint256 balance0;
        uint256 balance1;
        {
            address _token0 = token0;
            address _token1 = token1;
            require(to != _token0 && to != _token1, "Velkor: INVALID_TO");
            if (amount0Out > 0) _safeTransfer(_token0, to, amount0Out);
            if (amount1Out > 0) _safeTransfer(_token1, to, amount1Out);
            if (data.length > 0) IClassicCallee(to).classicCall(msg.sender, amount0Out, amount1Out, data);
            balance0 = IERC20Balance(_token0).balanceOf(address(this));
            balance1 = IERC20Balance(_token1).balanceOf(address(this));
        }
        uint256 amount0In = balance0 > _reserve0 - amount0Out ? balance0 - (_reserve0 - amount0Out) : 0;
        uint256 amount1In = balance1 > _reserve1 - amount1Out ? balance1 - (_reserve1 - amount1Out) : 0;
        require(amount0In > 0 || amount1In > 0, "Velkor: INSUFFICIENT_INPUT_AMOUNT");
        {
            // The fee is taken from the input: the product of the balances,
            // each less the fee on what came in, must not fall below k.
            (uint256 fee, uint256 base) = _swapFee();
            uint256 balance0Adjusted = balance0 * base - amount0In * fee;
            uint256 balance1Adjusted = balance1 * base - amount1In * fee;
            require(
                balance0Adjusted * balance1Adjusted >= uint256(_reserve0) * _reserve1 * base * base, "Velkor: K"
            );
        }

        _update(balance0, balance1, _reserve0, _reserve1);
        emit Swap(msg.sender, amount0In, amount1In, amount0Out, amount1Out, to);
    }

    /// Sends anything above the reserves to `to`.
    function skim(address to) external lock {
        address _token0 = token0;
        address _token1 = token1;
        _safeTransfer(_token0, to, IERC20Balance(_token0).balanceOf(address(this)) - reserve0);
        _safeTransfer(_token1, to, IERC20Balance(_token1).balanceOf(address(this)) - reserve1);
    }

    /// Makes the reserves match the balances.
    function sync() external lock {
        _update(
            IERC20Balance(token0).balanceOf(address(this)),
            IERC20Balance(token1).balanceOf(address(this)),
            reserve0,
            reserve1
        );
    }

    function _min(uint256 x, uint256 y) private pure returns (uint256) {
        return x < y ? x : y;
    }

    /// Integer square root, rounded down (Babylonian method).
    function _sqrt(uint256 y) private pure returns (uint256 z) {
        if (y > 3) {
            z = y;
            uint256 x = y / 2 + 1;
            while (x < z) {
                z = x;
                x = (y / x + x) / 2;
            }
        } else if (y != 0) {
            z = 1;
        }
    }
}

/// The current pair kind: 0.29 % swap fee; with the protocol fee on, one
/// sixth of the fee growth goes to the factory's recipient.
contract VelkorPair is ClassicPair {
    function name() public pure override returns (string memory) {
        return "Velkor LP";
    }

    function symbol() public pure override returns (string memory) {
        return "DLP";
    }

    function _swapFee() internal pure override returns (uint256, uint256) {
        return (29, 10000);
    }

    function _protocolShare() internal pure override returns (uint256, uint256) {
        return (1, 6);
    }
}

/// The earlier pair kind: 1 % swap fee, of which 0.7 % stays with liquidity
/// providers; with the protocol fee on, the other 0.3 % (three tenths of the
/// fee growth) goes to the factory's recipient.
contract VelkorV1Pair is ClassicPair {
    function name() public pure override returns (string memory) {
        return "vlkr LP";
    }

    function symbol() public pure override returns (string memory) {
        return "DLP555";
    }

    function _swapFee() internal pure override returns (uint256, uint256) {
        return (1, 100);
    }

    function _protocolShare() internal pure override returns (uint256, uint256) {
        return (3, 10);
    }
}
